#pragma once
// Poses the parts of a figure (limbs, a door leaf) from what its animator plays: each late
// frame, the state of layer 0 and its normalised time go through the named rig of RigLibrary,
// moving the part objects below this one away from the rest pose they had when the rig first
// ran. The animator is `animator` when set, else the one on this object or its nearest parent.
// A rig or part that cannot be found leaves the figure as it is (the rig writes one log line).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace ak {

class Animator;
class Transform;
struct PartPose;
struct RigDefinition;

class PartRig : public Component {
public:
    std::string rig;          // serialized: the rig's name
    Ref<Animator> animator;   // serialized; may be empty

    static void Describe(TypeInfo<PartRig>& t) {
        t.Field("rig", &PartRig::rig).Field("animator", &PartRig::animator);
    }

protected:
    void LateUpdate() override;

private:
    struct Bound {
        Transform* transform = nullptr;
        Vector3 restPosition{0.0f};
        Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 restScale{1.0f};
    };

    bool Bind();
    Animator* Source() const;
    // Each part's pose in `poses` (null where it has none), found again only when the state's
    // poses change.
    void MatchPoses(const std::vector<PartPose>* poses);

    std::shared_ptr<const RigDefinition> definition_;
    std::vector<Bound> parts_;  // one per name of definition_->parts
    const std::vector<PartPose>* matched_ = nullptr;
    std::vector<const PartPose*> poses_;  // parallel to parts_
    bool bound_ = false;
};

}  // namespace ak
