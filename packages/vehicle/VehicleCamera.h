#pragma once
// The player's chase camera. It moves its own object (which carries the Camera, or a parent of
// it) round the target car in one of four views, by index:
//   0 CHASE  behind and above the car, following it with a little lag;
//   1 CABIN  the driver's seat (mode 1): a drag turns the view while the game reports a finger
//            on the empty screen area, and the end of a drag eases it back to straight ahead;
//   2 TOP    high above and behind the car, looking down on it;
//   3 DOOR   beside the passenger door, for boarding and the ticket scene.
// The mode is the kind of view; with one view of each kind it equals the view index.
//
// Selecting a view places the camera at once and raises OnCabinView or OnTopView for those two
// views (each time they are selected, none for the others); after that the camera follows in
// LateUpdate. While the cabin view is current and the camera enabled, its turn and re-centre
// handlers are subscribed to the gesture events registered in VehicleHooks.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class VehicleController;

class VehicleCamera : public Component {
public:
    static constexpr int CHASE = 0;
    static constexpr int CABIN = 1;
    static constexpr int TOP = 2;
    static constexpr int DOOR = 3;
    static constexpr int VIEW_COUNT = 4;

    static inline Event<> OnCabinView;
    static inline Event<> OnTopView;

    // ---- configuration (serialized; distances in metres, angles in degrees) ----
    Ref<VehicleController> target;
    float chaseDistance = 14.0f;
    float chaseHeight = 5.0f;
    float chaseLookHeight = 2.0f;   // the point looked at, above the car's origin
    float chaseFollowSpeed = 4.0f;  // per second: the share of the gap closed each second
    Vector3 cabinOffset{0.7f, 2.4f, 5.2f};  // the driver's eyes, in the car's local space
    float cabinTurnStep = 2.0f;             // per gesture movement report
    float cabinYawLimit = 120.0f;
    float cabinPitchLimit = 30.0f;
    float cabinReturnSpeed = 180.0f;        // per second, after a drag ends
    float topHeight = 30.0f;
    float topDistance = 10.0f;
    Vector3 doorViewOffset{-4.5f, 2.2f, 8.0f};  // in the car's local space
    Vector3 doorLookOffset{-1.3f, 1.5f, 4.5f};

    // The finger the game says the cabin view follows; the turning itself comes through the
    // registered gesture events.
    int touchIndex = 0;

    static void Describe(TypeInfo<VehicleCamera>& t);

    // Out-of-range indices write a log line and change nothing.
    void SwitchView(int index);
    // The driving views in turn: chase, cabin, top, chase...
    void NextView();
    int currentView() const { return view_; }
    int currentMode() const { return view_; }
    // Puts the camera straight at its place in the current view (after the car was moved).
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Subscribe(bool wanted);
    void CabinTurn(Vector2 direction);
    void CabinRecentre(Vector2 position);
    void Place(bool snap);
    void Look(const Vector3& position, const Vector3& at);

    int view_ = CHASE;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    bool recentring_ = false;
    // The events the handlers were added to, so they come off the same ones.
    Event<Vector2>* movingEvent_ = nullptr;
    Event<Vector2>* endEvent_ = nullptr;
};

}  // namespace ak
