#pragma once
// A capsule along a local axis (`direction` 0 X, 1 Y, 2 Z); `height` is end to end, caps
// included, and never less than the diameter.

#include "engine/physics/Collider.h"

namespace ak {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 write a log line and keep the old axis.
    void SetDirection(int axis);
    Shape shape() const override;

    static void Describe(TypeInfo<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace ak
