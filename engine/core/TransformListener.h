#pragma once
// Told when a Transform's world pose may have changed (its own move or an ancestor's), when it or
// an ancestor took a new parent, and when its object's layer changed, so a module that keeps its
// own copy of poses (physics) carries in only what moved instead of polling every object.
// One listener per Transform; its module sets it and clears it before the object goes.

namespace ak {

class Transform;

enum class TransformChange { Pose, Parent, Layer };

class TransformListener {
public:
    virtual void TransformChanged(Transform& t, TransformChange change) = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace ak
