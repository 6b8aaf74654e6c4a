#pragma once
// The player's bus: the state of the current drive (fuel, distance, telolet salutes, seated
// passengers, the passenger door), the three trip bonuses, and the resume record in the save
// store. Other parts reach the live bus through the static accessors.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/core/IntereriorChair.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class Animator;
class Image;
class MeshFilter;
class StroboController;
class Text;
class UIToggleSprite;
class VehicleCamera;
class VehicleController;

// An action list that belongs to a component of some scene object: read absent once that
// component is gone.
struct ActionListRef {
    Ref<Component> owner;
    ActionList<>* list = nullptr;
    ActionList<>* Get() const { return owner.Get() ? list : nullptr; }
};

class BusElementAssistant : public Component {
public:
    static inline Ref<BusElementAssistant> _Instance;
    // The bus-has-stopped-here list of the stop or terminal that last offered the door.
    static inline ActionListRef OnDoorOpen;
    static inline Event<> OnBusDoorOpen;
    static inline Event<> OnBusDoorClose;
    static inline Event<> OnTelolet;

    static constexpr float DISPLAY_FACTOR = 16.0f;  // displayed km per driven km
    static constexpr int TELOLET_PAY = 100;
    static constexpr int DOOR_VIEW = 3;

    Ref<VehicleCamera> cam;
    int camID = 0;
    Ref<GameObject> doorButton;
    Ref<Animator> doorAnim;
    bool doorState = false;
    std::vector<Ref<Waypoint>> stair;
    Ref<IntereriorChair> chairs;
    Ref<Waypoint> driverSeat;
    Ref<GameObject> bodySHD;
    Ref<GameObject> uiCanvas;
    Ref<VehicleController> vehicle;
    float totalDistance = 0.0f;     // km since the trip started
    float distanceIncrement = 0.0f;  // km in the last frame
    Ref<Image> fuelImg;
    Ref<Image> fuelImg2;
    Ref<Text> totalChairLabel;
    Ref<Text> totalChairLabel2;
    float maxFuel = 65.0f;
    float fuel = 0.0f;
    int passengerFee = 1000;
    int bonusDistance = 0;           // money per displayed km
    std::vector<std::string> livery;  // textures by livery number
    std::shared_ptr<Material> liveryMaterial;
    std::shared_ptr<Material> kacaMaterial;
    std::shared_ptr<Material> velgMaterial;
    std::vector<Vector2> velgOffset;
    Ref<MeshFilter> frontBumperMeshFilter;
    Ref<MeshFilter> rearBumperMeshFilter;
    std::vector<Mesh> bumperFront;
    std::vector<Mesh> bumperRear;
    std::chrono::system_clock::time_point startPlayTime{};
    int teloletCount = 0;
    Ref<GameObject> supirGO;
    Ref<GameObject> sceneTilangGO;

    // ---- controls and effects ----
    static constexpr float LIT_HALF = 0.56f;  // where the lamp texture's lit half starts (v)
    Ref<GameObject> strobo;
    Ref<GameObject> sideMirror;
    Ref<Animator> wiperAnim;
    Ref<GameObject> lights;
    Ref<GameObject> lightFlare1;
    Ref<GameObject> lightFlare2;
    Ref<GameObject> AddLight;
    int lightIndex = 0;  // 0 off, 1 low beam, 2 high beam
    std::shared_ptr<Material> lampMaterial;
    Ref<GameObject> spawnerAdd;
    Ref<GameObject> spawnerRemove;
    Ref<Text> spawnerLabel;
    Ref<GameObject> binarSeinKiri;
    Ref<GameObject> binarSeinKanan;
    Ref<GameObject> seinKiri;
    Ref<GameObject> seinKanan;
    bool emergency = false;
    Ref<UIToggleSprite> stroboToggle;
    Ref<StroboController> stroboController;

    static void Describe(TypeInfo<BusElementAssistant>& t);

    // ---- static accessors on the live bus ----
    static float TotalDistance();   // displayed
    static float Distance();        // driven, km
    static int TeloletCount();
    static int TotalPassenger();
    static int PassengerBonus();
    static int TeloletBonus();
    static int DistanceBonus();
    static Waypoint* Driver();
    static VehicleController* Vehicle();
    static float Fuel();
    static void SetFuel(float litres);
    static float MaxFuel();
    static float GetCapacityByPercentage(float p);
    static bool ChairAvailable();
    static bool DoorOpen();
    static Waypoint* Stair(int index);
    static GameObject* Chair();
    static void ToggleDoorButton(bool b);
    static void ToggleDoor();
    static void IncreaseTeloletScore(int i);
    static void ContinueLastSession();
    static void SpawnBus(const Vector3& pos, const Quaternion& rot);
    static void DeleteLastSession();

    // ---- horns: the HUD's buttons call these; a new press cuts the sound of the last ----
    // The ordinary horn by the saved horn number ("Klakson-1" for horn 0).
    void KlaksonOn();
    // The musical horns by the saved numbers A and B; each press tells OnTelolet's listeners
    // (calling children, answering buses) once, also while the same tune still plays.
    void Telolet1On();
    void Telolet2On();
    // Whether the bus's camera is in its cabin view (the wipers are heard only there).
    static bool InCabinView();

    // ---- controls and effects (bound by the scene to buttons and animation events) ----
    void ToggleLight();
    void CheckLight(bool b);
    void SetMyLightScale(float a, float b, float c);
    void SetLampOn(bool b);
    void ToggleSeinKanan();
    void ToggleSeinKiri();
    void ToggleEmergency();
    void ToggleWiper();
    void SetAirBrake();
    void Spok2();
    void SetSpok2();
    void ToggleStrobo();
    void ToggleSpawner();

    // ---- event handlers ----
    void Reset();
    void TerminalStop();
    void CalculateFuel();
    void CalculateDistance();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Door();
    void Resume();
    void Place(const Vector3& pos, const Quaternion& rot);
    void EraseSession();
    void ApplyLooks();
    void ShowDoorButton(bool b);
    Routine DropOffPassenger();
    void SoundTelolet(int number);
    // The camera-view handlers: the cabin's side mirror, the flares seen from outside.
    void CabinViewSelected();
    void TopViewSelected();
    void ToggleSein(const Ref<GameObject>& lamp, const Ref<GameObject>& glow, const Ref<GameObject>& otherLamp,
                    const Ref<GameObject>& otherGlow);

    bool started_ = false;  // Start has run: the tank and the play clock are set
};

}  // namespace ak
