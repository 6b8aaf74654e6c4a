/*
 * Keeps the tree of scene objects and turns local poses into world poses and back. Position,
 * rotation and scale are stored relative to the parent; the world setters convert their input
 * through the parent, and the world matrix is rebuilt on demand from the parent chain. Here, links
 * between nodes change through Detach followed by AttachTo, neither of which marks anything moved.
 * Code that writes a local value or changes the parent must then call MarkDirty, which spreads the
 * change down the subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace ak {

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each round consumes one name: "a/b" looks for "a" among the children, then "b" among that
    // child's. An empty path returns this transform, and among equal names the first sibling wins.
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                     [&](const Transform* c) { return c->owner_.name() == name; });
        current = it == current->children_.end() ? nullptr : *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// ---- hierarchy ------------------------------------------------------------------------------

void Transform::Detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (owner_.scene_) {
        owner_.scene_->RemoveRoot(owner_);
    }
}

void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& siblings = parent->children_;
        // A negative or too large index appends. The index counts siblings after Detach has
        // removed this one: moving A to 2 in A, B, C inserts into B, C and gives B, C, A.
        if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
        siblings.insert(siblings.begin() + index, this);
    } else if (owner_.scene_) {
        owner_.scene_->AddRoot(owner_, index);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '", owner_.name(), "' cannot become a child of its own descendant '",
                   parent->owner_.name(), "'");
        return;
    }
    // World values are read before Detach, because they are computed through the old parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();

    // Detach needs the old scene_ to leave its root list, and AttachTo with a null parent adds to
    // the root list of the current scene_, so the scene move belongs between them.
    Detach();
    Scene* scene = parent ? parent->owner_.scene_ : owner_.scene_;
    Runtime::Current().MoveSubtreeToScene(owner_, scene);
    AttachTo(parent, -1);

    if (worldPositionStays) {
        if (parent) {
            const Quaternion parentRot = parent->rotation();
            localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
            localPosition_ = parent->InverseTransformPoint(worldPos);
            const Vector3 ps = parent->lossyScale();
            // World scale 3 under a parent scale of 2 gives local 1.5; a zero parent axis gives 0
            // instead of a division by zero.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values stay, since the same local pose under another parent is a
    // different world pose.
    MarkDirty(TransformChange::Parent);

    const bool nowActive = owner_.activeInHierarchy();
    if (wasActive != nowActive) Runtime::Current().lifecycle().ActiveChanged(owner_, nowActive);
}

int Transform::GetSiblingIndex() const {
    const std::vector<GameObject*>* roots = (!parent_ && owner_.scene_) ? &owner_.scene_->roots_ : nullptr;
    if (roots) {
        const auto it = std::find(roots->begin(), roots->end(), &owner_);
        return static_cast<int>(it - roots->begin());
    }
    if (!parent_) return 0;
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    Transform* parent = parent_;
    Detach();
    // Clamped to 0 because AttachTo reads a negative index as "append". The parent was saved
    // first, as Detach clears parent_.
    AttachTo(parent, std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    Transform* parent = parent_;
    Detach();
    AttachTo(parent, -1);
}

// ---- pose -----------------------------------------------------------------------------------

void Transform::MarkDirty(TransformChange change) {
    // Does not stop at children that are already dirty: their version and listener must still
    // register this move. The flag is set before the listener runs, and parents before children,
    // so a listener reading the matrix gets the new pose.
    ++poseVersion_;
    worldDirty_ = true;
    if (listener_) listener_->TransformChanged(*this, change);
    for (Transform* c : children_) c->MarkDirty(change);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPose(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const Quaternion r = glm::normalize(q);
    // Compares the normalized r, because that is the form the setters store; a q of another length
    // would not match.
    if (p == localPosition_ && r == localRotation_ && s == localScale_) return;
    localPosition_ = p;
    localRotation_ = r;
    localScale_ = s;
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    // The returned reference is to the cache, so its contents change when the matrix is rebuilt
    // after a move.
    if (!worldDirty_) return world_;
    // Scale applies first, then rotation, then translation. With a parent at x = 10 and scale 2,
    // unrotated, a child at local x = 1 lands at 12.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
    return world_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Ancestors multiply on the left, nearest first, ending as root * ... * local. Using
    // quaternions keeps scale out of the result.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // A plain product per axis that ignores rotations between the levels.
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
    // Removes the parent's turn: parent at 30 degrees and target at 90 about the same axis store
    // 60.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    // One call after both writes, so listeners are told once and see the finished pose.
    MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the matrix's translation drops out; points use w = 1 to keep it.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

// ---- motion ---------------------------------------------------------------------------------

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // TransformDirection only rotates, so a Self delta keeps its length whatever the scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quat::AngleAxis(degrees, worldAxis) * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // A target at this position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

}  // namespace ak
