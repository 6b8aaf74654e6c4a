#pragma once
// Base of the box, sphere and capsule colliders: a solid or trigger volume on a scene object.
//
// A collider belongs to the nearest enabled Rigidbody on its object or above it and moves with
// it; with none it is static, though code may still move it (the next step and every query see
// the new pose). It is part of the world from OnEnable to OnDisable, so deactivating or
// destroying it ends its overlaps without exit callbacks. Sizes are in the object's local
// space and scale with it. Shape fields are changed through the setters while it is enabled,
// so the world hears of it; scene files and clones write them before it is enabled.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;

class Collider : public Component {
public:
    enum class ShapeKind { Box, Sphere, Capsule };
    // What the world builds, in the collider's local space before scaling.
    struct Shape {
        ShapeKind kind = ShapeKind::Box;
        Vector3 size = Vec3::One;
        float radius = 0.5f;
        float height = 2.0f;
        int direction = 1;  // capsule axis: 0 X, 1 Y, 2 Z
    };

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // The body this collider moves with; null while it is static or not enabled.
    Rigidbody* attachedRigidbody() const;
    virtual Shape shape() const = 0;

    static void Describe(TypeInfo<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call it after a shape field changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    Vector3 center_ = Vec3::Zero;
    bool isTrigger_ = false;
    // The world's record of this collider while it is registered.
    ColliderState* state_ = nullptr;
};

}  // namespace ak
