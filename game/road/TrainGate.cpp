/*
 * Takes a level crossing through the passage of one train. SetTrain places the train and starts
 * CloseGate, whose waits end by setting isProcess; from then on Update moves the train and starts
 * OpenGate once the last cart is near targetPos, while EndRun retires the train at targetPosition.
 * Clearing and arriving are separate events, so opening_ limits Update to one opening per run, and
 * closed_ tells the stop-line query when to hold traffic.
 */
#include "game/road/TrainGate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/road/StopLines.h"

namespace ak {
namespace {

Vector3 PositionOf(const Ref<GameObject>& node) {
    const GameObject* o = node.Get();
    return o ? o->transform().position() : Vec3::Zero;
}

}  // namespace

// isProcess alone would not do: it turns true only 17 s after the announcement (2 + 15), while the
// train object is active from the start.
bool TrainGate::Announced() const {
    const GameObject* t = train.Get();
    return isProcess || (t && t->activeSelf());
}

void TrainGate::SetTrain() {
    if (Announced()) return;
    const bool fromRight = Random::Range(0, 10) < RIGHT_SIDE_CHANCE;
    const Ref<GameObject>& start = fromRight ? rightSide : leftSide;
    // Both targets lie on the side opposite the start: from the right, the train clears at leftPos
    // and ends at leftSide.
    targetPosition = PositionOf(fromRight ? leftSide : rightSide);
    targetPos = PositionOf(fromRight ? leftPos : rightPos);
    opening_ = false;
    closed_ = true;
    VideoAdsManager::videoFinish.Add(this, &TrainGate::SkipTrain);
    if (GameObject* t = train.Get()) {
        t->transform().SetPosition(PositionOf(start));
        t->SetActive(true);
        t->transform().LookAt(targetPosition);
    }
    // The handle lets SkipTrain stop the sequence in mid-wait; otherwise it would still set
    // isProcess after the skip.
    closing_ = StartRoutine(CloseGate());
}

Routine TrainGate::CloseGate() {
    if (AudioSource* bell = warningSignal.Get()) bell->Play();
    Arms(1.0f, START_TIME, true);
    co_await WaitForSeconds(LOWER_SECONDS);
    Bodies(CLOSED_HEIGHT);
    co_await WaitForSeconds(WAIT_SECONDS);
    isProcess = true;
    Log::Info("train to clearance point: ", Vec3::Distance(PositionOf(train), targetPos));
}

Routine TrainGate::OpenGate() {
    closed_ = false;
    if (AudioSource* bell = warningSignal.Get()) bell->Stop();
    // The clip that lowered the arms runs backwards from its end, 1.0, to raise them.
    Arms(-1.0f, 1.0f, false);
    co_await WaitForSeconds(RAISE_SECONDS);
    Bodies(OPEN_HEIGHT);
}

void TrainGate::Arms(float multiplier, float from, bool blink) {
    const std::size_t count = std::min(gate.size(), posAnim.size());
    for (std::size_t i = 0; i < count; ++i) {
        Animator* arm = posAnim[i].Get();
        if (!arm) continue;
        arm->SetFloat("multiplier", multiplier);
        arm->Play("Gate", 0, from);
        arm->SetBool("boolBlink", blink);
    }
}

void TrainGate::Bodies(float height) {
    for (const Ref<GameObject>& body : gate) {
        GameObject* o = body.Get();
        if (!o) continue;
        Vector3 p = o->transform().localPosition();
        p.y = height;
        o->transform().SetLocalPosition(p);
    }
}

void TrainGate::Update() {
    if (!isProcess) return;
    GameObject* t = train.Get();
    if (!t) return;
    Transform& body = t->transform();
    body.SetPosition(Vec3::MoveTowards(body.position(), targetPosition, Time::DeltaTime() * speed));
    if (Vec3::Distance(body.position(), targetPosition) < ARRIVAL) EndRun();
    // Still checked when EndRun has just run, since Update returns early from the next frame on.
    if (opening_ || Vec3::Distance(PositionOf(lastCart), targetPos) >= CLEARANCE) return;
    opening_ = true;
    Log::Info("train cleared the crossing");
    StartRoutine(OpenGate());
}

void TrainGate::EndRun() {
    if (GameObject* t = train.Get()) t->SetActive(false);
    isProcess = false;
    VideoAdsManager::videoFinish.Remove(this, &TrainGate::SkipTrain);
}

void TrainGate::SkipTrain() {
    StopRoutine(closing_);
    EndRun();
    opening_ = true;
    StartRoutine(OpenGate());
}

void TrainGate::OnEnable() {
    stopLines_ = StopLines::Add([this](std::vector<StopLines::Line>& lines) { AddStopLines(lines); });
}

void TrainGate::OnDisable() {
    StopLines::Remove(stopLines_);
    // A crossing whose scene went away must not be called by a later video.
    VideoAdsManager::videoFinish.Remove(this, &TrainGate::SkipTrain);
}

// Each barrier holds the traffic driving towards the tracks past it.
void TrainGate::AddStopLines(std::vector<StopLines::Line>& lines) const {
    if (!closed_) return;
    const Vector3 tracks = transform().position();
    for (const Ref<GameObject>& body : gate) {
        const GameObject* o = body.Get();
        if (!o) continue;
        Vector3 p = o->transform().position();
        // A body may still be raised during the first 2 s, so its point is brought down to the
        // crossing's height, which also keeps the facing level.
        p.y = tracks.y;
        lines.push_back({p, StopLines::Facing(tracks - p)});
    }
}

}  // namespace ak
