/*
 * Turns the state and normalised time of an animator's layer 0 into local poses for named objects
 * below this one. The first late update that finds an animator binds the rig, capturing each
 * part's rest pose. Every pose is then computed from that rest pose, not from the previous frame,
 * so offsets do not pile up. The rig's part names, parts_ and poses_ share one index.
 */
#include "engine/anim/PartRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ak {
namespace {

// Searches depth first: a child's whole subtree is tried before its next sibling, so with
// duplicate names the first in that order wins.
Transform* FindBelow(Transform& from, const std::string& name) {
    for (Transform* child : from.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* deeper = FindBelow(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

Animator* PartRig::Source() const {
    if (Animator* a = animator.Get()) return a;
    return gameObject().GetComponentInParent<Animator>();
}

bool PartRig::Bind() {
    if (bound_) return definition_ != nullptr;
    // Set before the lookup, so an unknown rig is logged once and not searched for again every
    // frame.
    bound_ = true;
    definition_ = RigLibrary::Current().Find(rig);
    if (!definition_) {
        Log::Warning("PartRig on ", gameObject().name(), ": no rig '", rig, "'");
        return false;
    }
    for (const std::string& name : definition_->parts) {
        Bound b;
        b.transform = FindBelow(transform(), name);
        if (b.transform) {
            b.restPosition = b.transform->localPosition();
            b.restRotation = b.transform->localRotation();
            b.restScale = b.transform->localScale();
        } else {
            Log::Warning("PartRig on ", gameObject().name(), ": rig '", rig, "' has no part '", name, "' below it");
        }
        // A missing part is stored too, with a null transform, to keep the indices in step with
        // the rig's names.
        parts_.push_back(b);
    }
    return true;
}

void PartRig::MatchPoses(const std::vector<PartPose>* poses) {
    // The size test lets the first call through when both pointers are null, so poses_ is filled
    // before LateUpdate indexes it.
    if (poses == matched_ && poses_.size() == parts_.size()) return;
    matched_ = poses;
    poses_.assign(parts_.size(), nullptr);
    if (!poses) return;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const std::string& name = definition_->parts[i];
        const auto it = std::find_if(poses->begin(), poses->end(), [&](const PartPose& p) { return p.part == name; });
        if (it != poses->end()) poses_[i] = &*it;
    }
}

void PartRig::LateUpdate() {
    Animator* source = Source();
    if (!source || !Bind()) return;
    const AnimatorStateInfo info = source->GetCurrentAnimatorStateInfo(0);
    MatchPoses(definition_->PosesOf(info.name));
    const float t = info.normalizedTime;
    const float once = std::clamp(t, 0.0f, 1.0f);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Bound& b = parts_[i];
        if (!b.transform) continue;
        const PartPose* pose = poses_[i];
        if (!pose) {
            b.transform->SetLocalPose(b.restPosition, b.restRotation, b.restScale);
            continue;
        }
        // At t = 2.25 the pass fraction is 0.25; at t = 1 it is 0, so a finished one-shot state is
        // tested against the start of the window.
        const float pass = t - std::floor(t);
        const bool shown = pass >= pose->shownFrom && pass < pose->shownTo;
        // With cycles 1 and t = 0.25, phase 0 gives 1 and phase 0.5 gives -1, so two such limbs
        // swing in opposition.
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * (pose->cycles * t + pose->phase));
        const Vector3 angles = pose->rot + pose->swing * wave + pose->sweep * once;
        b.transform->SetLocalPose(b.restPosition + pose->move + pose->bob * std::abs(wave) + pose->slide * once,
                                  b.restRotation * Quat::Euler(angles), shown ? b.restScale : Vector3(0.0f));
    }
}

}  // namespace ak
