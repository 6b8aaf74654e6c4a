#pragma once
// A sphere of `radius` around the collider's centre; under uneven scale the largest axis wins.

#include "engine/physics/Collider.h"

namespace ak {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Shape shape() const override;

    static void Describe(TypeInfo<SphereCollider>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace ak
