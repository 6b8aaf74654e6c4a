/*
 * Turns a finger or the mouse moving round the wheel's centre into a steering angle. Grab chooses
 * the pointer and its starting direction; while held_ is set, Update lets Turn add the angle swept
 * since the last usable position, and otherwise it runs the angle back to 0. Pointer positions are
 * converted to canvas units and measured from centre_, so FindCentre has to run before a grab.
 */
#include "packages/vehicle/SteeringWheel.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/VehicleHooks.h"

namespace ak {

namespace {

// A finger closer than this to the centre gives no usable direction.
constexpr float DEAD_RADIUS = 1.0f;  // canvas units

// Clockwise turn from `from` to `to` in degrees (screen y points up).
float ClockwiseDegrees(const Vector2& from, const Vector2& to) {
    // From straight up (0, 1) to the right (1, 0) the cross product is -1 and the dot product 0,
    // so atan2 gives -90 degrees and the result is +90, clockwise. Results stay within 180 degrees
    // either way, so a move counts as the shorter way round.
    const float cross = from.x * to.y - from.y * to.x;
    return -std::atan2(cross, glm::dot(from, to)) * Mathf::RAD2DEG;
}

}  // namespace

void SteeringWheel::Describe(TypeInfo<SteeringWheel>& t) {
    t.Field("maxAngle", &SteeringWheel::maxAngle).Field("returnSpeed", &SteeringWheel::returnSpeed);
}

void SteeringWheel::OnEnable() {
    FindCentre();
    if (EventTrigger* trigger = GetComponent<EventTrigger>()) {
        trigger->onPointerDown.AddListener(this, &SteeringWheel::Grab);
        trigger->onPointerUp.AddListener(this, &SteeringWheel::Release);
    } else {
        Log::Error("SteeringWheel on '", gameObject().name(), "': no EventTrigger on the object, so it cannot be grabbed");
    }
    // The event is remembered so that OnDisable unsubscribes from the same one, even if the hook
    // points elsewhere by then.
    sideEvent_ = VehicleHooks::controlSideChanged;
    if (sideEvent_) sideEvent_->Add(this, &SteeringWheel::Reinitialise);
}

void SteeringWheel::OnDisable() {
    Centre();
    if (EventTrigger* trigger = GetComponent<EventTrigger>()) {
        trigger->onPointerDown.RemoveListener(this, &SteeringWheel::Grab);
        trigger->onPointerUp.RemoveListener(this, &SteeringWheel::Release);
    }
    if (sideEvent_) sideEvent_->Remove(this, &SteeringWheel::Reinitialise);
    sideEvent_ = nullptr;
}

void SteeringWheel::Reinitialise(bool) {
    Centre();
    // The centre is stored and not read every frame, so a wheel that has moved needs it measured
    // again.
    FindCentre();
}

void SteeringWheel::FindCentre() {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("SteeringWheel on '", gameObject().name(), "': no RectTransform, so its centre is the canvas origin");
        return;
    }
    const Rect area = rect->CanvasRect();
    centre_ = area.min + area.size * 0.5f;
}

// ---- turning --------------------------------------------------------------------------------

void SteeringWheel::Grab() {
    // The press event does not say which finger it was, so the touch nearest the centre is taken;
    // with no touches the mouse stays chosen.
    finger_ = MOUSE;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Touch& touch : Input::touches()) {
        const float distance = glm::length(ToCanvas(touch.position) - centre_);
        if (distance < nearest) {
            nearest = distance;
            finger_ = touch.fingerId;
        }
    }
    const std::optional<Vector2> position = FingerPosition();
    // A touch that has already ended gives no position, and the wheel is then not taken hold of.
    if (!position) return;
    held_ = true;
    // Turning is measured from here, so the wheel does not jump to the finger when grabbed off its
    // top.
    lastDirection_ = *position - centre_;
}

std::optional<Vector2> SteeringWheel::FingerPosition() const {
    if (finger_ == MOUSE) {
        if (!Input::GetMouseButton(0)) return std::nullopt;
        const Vector3 mouse = Input::mousePosition();
        return ToCanvas({mouse.x, mouse.y});
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != finger_) continue;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return std::nullopt;
        return ToCanvas(touch.position);
    }
    return std::nullopt;
}

Vector2 SteeringWheel::ToCanvas(const Vector2& pixels) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToCanvasPoint(pixels) : pixels;
}

void SteeringWheel::Turn() {
    const std::optional<Vector2> position = FingerPosition();
    if (!position) {
        // Also covers a pointer that ended or vanished without a release event reaching the wheel.
        Release();
        return;
    }
    const Vector2 direction = *position - centre_;
    // lastDirection_ is kept, so a finger crossing the centre carries on from its last usable
    // direction.
    if (glm::length(direction) < DEAD_RADIUS) return;
    // A grab inside the dead radius leaves no usable start; the first direction outside it then
    // becomes the reference without turning the wheel.
    if (glm::length(lastDirection_) >= DEAD_RADIUS) {
        // Adding up small turns lets the angle pass 180 degrees if maxAngle allows. Clamping the
        // sum drops any excess, so turning back from the stop takes effect at once.
        angle_ = Mathf::Clamp(angle_ + ClockwiseDegrees(lastDirection_, direction), -maxAngle, maxAngle);
    }
    lastDirection_ = direction;
}

void SteeringWheel::Update() {
    if (held_) {
        Turn();
    } else {
        // Scaled by the frame time: at a returnSpeed of 200, a frame of 0.02 s takes back 4
        // degrees, stopping at 0.
        angle_ = Mathf::MoveTowards(angle_, 0.0f, returnSpeed * Time::DeltaTime());
    }
    // angle_ counts clockwise as positive, the opposite of a rotation about the forward axis here,
    // hence the minus.
    transform().SetLocalRotation(Quat::AngleAxis(-angle_, Vec3::Forward));
}

}  // namespace ak
