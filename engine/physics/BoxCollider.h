#pragma once
// A box of `size` (local units) around the collider's centre.

#include "engine/physics/Collider.h"

namespace ak {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    Shape shape() const override;

    static void Describe(TypeInfo<BoxCollider>& t);

private:
    Vector3 size_ = Vec3::One;
};

}  // namespace ak
