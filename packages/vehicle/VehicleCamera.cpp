/*
 * Places a camera relative to a target car in one of four views. SwitchView picks the view,
 * matches the gesture subscription to it and snaps the camera into place through Reset; from then
 * on LateUpdate calls Place once a frame. The gesture handlers move nothing themselves: they
 * change the yaw, pitch and re-centring flag, which LateUpdate and Place turn into a rotation.
 * Place works the camera out afresh from the car's transform, and only the chase view also blends
 * from the camera's previous position.
 */
#include "packages/vehicle/VehicleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleHooks.h"

namespace ak {

namespace {

// A point `distance` behind the car along its heading on the ground and `height` above it.
Vector3 Behind(const Transform& car, float distance, float height) {
    Vector3 heading = car.forward();
    heading.y = 0.0f;
    heading = Vec3::Normalized(heading);
    // A car pointing straight up or down has no heading on the ground. World forward stands in for
    // it, so the camera still keeps its distance instead of sitting right above the car.
    if (heading == Vec3::Zero) heading = Vec3::Forward;
    return car.position() - heading * distance + Vec3::Up * height;
}

}  // namespace

void VehicleCamera::Describe(TypeInfo<VehicleCamera>& t) {
    t.Field("target", &VehicleCamera::target)
     .Field("chaseDistance", &VehicleCamera::chaseDistance)
     .Field("chaseHeight", &VehicleCamera::chaseHeight)
     .Field("chaseLookHeight", &VehicleCamera::chaseLookHeight)
     .Field("chaseFollowSpeed", &VehicleCamera::chaseFollowSpeed)
     .Field("cabinOffset", &VehicleCamera::cabinOffset)
     .Field("cabinTurnStep", &VehicleCamera::cabinTurnStep)
     .Field("cabinYawLimit", &VehicleCamera::cabinYawLimit)
     .Field("cabinPitchLimit", &VehicleCamera::cabinPitchLimit)
     .Field("cabinReturnSpeed", &VehicleCamera::cabinReturnSpeed)
     .Field("topHeight", &VehicleCamera::topHeight)
     .Field("topDistance", &VehicleCamera::topDistance)
     .Field("doorViewOffset", &VehicleCamera::doorViewOffset)
     .Field("doorLookOffset", &VehicleCamera::doorLookOffset)
     .Operation("SwitchView", &VehicleCamera::SwitchView)
     .Operation("NextView", &VehicleCamera::NextView)
     .Operation("Reset", &VehicleCamera::Reset);
}

void VehicleCamera::SwitchView(int index) {
    if (index < 0 || index >= VIEW_COUNT) {
        Log::Error("VehicleCamera on '", gameObject().name(), "': no view ", index, "; the views are 0 to ", VIEW_COUNT - 1);
        return;
    }
    view_ = index;
    // A disabled camera may change view but must not listen to gestures; OnEnable subscribes it
    // later if the cabin is still the view. Selecting the cabin twice adds no second set of
    // handlers.
    Subscribe(isActiveAndEnabled() && view_ == CABIN);
    Reset();
    if (view_ == CABIN) OnCabinView.Raise();
    if (view_ == TOP) OnTopView.Raise();
}

// The door view is left out of the cycle: from 0 the index goes to 1, 2 and back to 0, and from 3
// it also goes to 0.
void VehicleCamera::NextView() { SwitchView(view_ >= TOP ? CHASE : view_ + 1); }

void VehicleCamera::Reset() {
    yaw_ = 0.0f;
    pitch_ = 0.0f;
    recentring_ = false;
    Place(true);
}

// ---- cabin gestures -------------------------------------------------------------------------

void VehicleCamera::Subscribe(bool wanted) {
    // A non-null pointer means subscribed. If neither event was registered both stay null, so the
    // next call that wants them tries again.
    if (wanted == (movingEvent_ || endEvent_)) return;
    if (!wanted) {
        if (movingEvent_) movingEvent_->Remove(this, &VehicleCamera::CabinTurn);
        if (endEvent_) endEvent_->Remove(this, &VehicleCamera::CabinRecentre);
        movingEvent_ = endEvent_ = nullptr;
        return;
    }
    movingEvent_ = VehicleHooks::gestureMoving;
    endEvent_ = VehicleHooks::gestureEnd;
    if (movingEvent_) movingEvent_->Add(this, &VehicleCamera::CabinTurn);
    if (endEvent_) endEvent_->Add(this, &VehicleCamera::CabinRecentre);
}

// Each report adds a fixed step: with direction (1, 0) and a step of 2 the yaw grows by 2 degrees,
// so 60 such reports reach the limit of 120. A new turn also stops any re-centring under way.
void VehicleCamera::CabinTurn(Vector2 direction) {
    if (!VehicleHooks::isTouch || !VehicleHooks::isTouch()) return;
    yaw_ = Mathf::Clamp(yaw_ + direction.x * cabinTurnStep, -cabinYawLimit, cabinYawLimit);
    pitch_ = Mathf::Clamp(pitch_ - direction.y * cabinTurnStep, -cabinPitchLimit, cabinPitchLimit);
    recentring_ = false;
}

void VehicleCamera::CabinRecentre(Vector2) { recentring_ = true; }

// ---- placement ------------------------------------------------------------------------------

void VehicleCamera::OnEnable() { Subscribe(view_ == CABIN); }

void VehicleCamera::OnDisable() { Subscribe(false); }

void VehicleCamera::LateUpdate() {
    // The flag stays set after both angles reach zero, where MoveTowards holds them, until a turn
    // or Reset clears it. At 180 degrees per second a yaw of 90 is gone in half a second.
    if (recentring_) {
        const float step = cabinReturnSpeed * Time::DeltaTime();
        yaw_ = Mathf::MoveTowards(yaw_, 0.0f, step);
        pitch_ = Mathf::MoveTowards(pitch_, 0.0f, step);
    }
    Place(false);
}

void VehicleCamera::Place(bool snap) {
    const VehicleController* car = target.Get();
    if (!car) return;
    const Transform& body = car->transform();
    switch (view_) {
    case CABIN:
        // The look angles are applied in the car's own frame, so the view pitches and rolls with
        // the body.
        transform().SetPositionAndRotation(body.TransformPoint(cabinOffset), body.rotation() * Quat::Euler(pitch_, yaw_, 0.0f));
        return;
    case TOP:
        Look(Behind(body, topDistance, topHeight), body.position());
        return;
    case DOOR:
        Look(body.TransformPoint(doorViewOffset), body.TransformPoint(doorLookOffset));
        return;
    default: {
        Vector3 position = Behind(body, chaseDistance, chaseHeight);
        // The blend makes the lag: at speed 4 and a frame of 0.02 s the camera closes 0.08 of the
        // gap. The clamp keeps a long frame from overshooting the car.
        if (!snap) position = Vec3::Lerp(transform().position(), position, Mathf::Clamp01(chaseFollowSpeed * Time::DeltaTime()));
        Look(position, body.position() + Vec3::Up * chaseLookHeight);
    }
    }
}

void VehicleCamera::Look(const Vector3& position, const Vector3& at) {
    transform().SetPositionAndRotation(position, Quat::LookRotation(at - position));
}

}  // namespace ak
