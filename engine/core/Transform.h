#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and its place among
// its siblings. Part of its GameObject (not a separate component); world values are derived
// and cached until the object or an ancestor moves.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/core/TransformListener.h"
#include "engine/math/Vector.h"

namespace ak {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Keeps the world pose by default; with worldPositionStays false the local values stay.
    // A null parent makes the object a root of its scene. Refuses to create a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path "a/b/c" of names; null if absent.
    Transform* Find(std::string_view path) const;

    // Local pose
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    // All three at once, as the three setters in turn would leave them; an object already
    // there is not marked as moved (an animated figure rewrites every part each frame).
    void SetLocalPose(const Vector3& p, const Quaternion& q, const Vector3& s);
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    // World pose
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 forward() const { return rotation() * Vec3::Forward; }
    Vector3 right() const { return rotation() * Vec3::Right; }
    Vector3 up() const { return rotation() * Vec3::Up; }

    // Conversions: points take position, rotation and scale; directions rotation only;
    // vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Motion
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::Up) { LookAt(target.position(), worldUp); }

    // Bumped whenever this object's world pose may have changed (own or ancestor's move);
    // physics compares it to carry code-moved colliders along.
    std::uint32_t poseVersion() const { return poseVersion_; }
    // Hears of every pose, parent and layer change of this object (see TransformListener.h).
    TransformListener* listener() const { return listener_; }
    void SetListener(TransformListener* listener) { listener_ = listener; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;

    void MarkDirty(TransformChange change = TransformChange::Pose);
    void Detach();
    void AttachTo(Transform* parent, int index);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vec3::Zero;
    Quaternion localRotation_ = Quat::Identity;
    Vector3 localScale_ = Vec3::One;
    mutable Matrix4 world_{1.0f};
    mutable bool worldDirty_ = true;
    std::uint32_t poseVersion_ = 0;
    TransformListener* listener_ = nullptr;
};

}  // namespace ak
