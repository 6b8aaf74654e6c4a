#pragma once
// The on-screen steering wheel. A finger put on it (through the EventTrigger on its object)
// turns it about its centre, up to maxAngle either way; let go, it springs back at returnSpeed.
// It draws itself turned: its Transform's rotation about Z is -angle (clockwise to the right).
//
// Its centre on the screen is taken when it is enabled and again whenever the control-side
// event registered in VehicleHooks says the controls moved; that, like disabling it, also lets
// go of the wheel and centres it.
// Without touches the mouse turns it (desktop).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class SteeringWheel : public Component {
public:
    float maxAngle = 270.0f;     // degrees of wheel turn for full lock
    float returnSpeed = 540.0f;  // degrees per second once let go

    static void Describe(TypeInfo<SteeringWheel>& t);

    // -1..1, positive right.
    float input() const { return maxAngle > 0.0f ? angle_ / maxAngle : 0.0f; }
    float angle() const { return angle_; }
    bool held() const { return held_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int MOUSE = -1;

    void Grab();
    void Release() { held_ = false; }
    void Centre() {
        Release();
        angle_ = 0.0f;
    }
    void Reinitialise(bool controlsSwapped);
    void FindCentre();
    void Turn();
    // The grabbing finger's place in canvas units; none once it has lifted.
    std::optional<Vector2> FingerPosition() const;
    Vector2 ToCanvas(const Vector2& pixels) const;

    Vector2 centre_{0.0f, 0.0f};
    Vector2 lastDirection_{0.0f, 0.0f};
    float angle_ = 0.0f;
    int finger_ = MOUSE;
    bool held_ = false;
    Event<bool>* sideEvent_ = nullptr;
};

}  // namespace ak
