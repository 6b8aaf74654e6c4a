#pragma once
// Turns a walker or car about the vertical to look at `point` taken at its own height. Standing
// on the point already, it keeps its heading: looking at itself has no direction.

#include "engine/core/Transform.h"

namespace ak {

inline void FaceLevel(Transform& self, const Vector3& point) {
    const Vector3 here = self.position();
    const Vector3 level{point.x, here.y, point.z};
    if (Vec3::Distance(here, level) < 1e-4f) return;
    self.LookAt(level);
}

// One step of a walker towards `goal` at `speed` units a second, facing where it goes. Gives the
// level point it now looks at.
inline Vector3 WalkTowards(Transform& self, const Vector3& goal, float speed, float dt) {
    self.SetPosition(Vec3::MoveTowards(self.position(), goal, speed * dt));
    const Vector3 look{goal.x, self.position().y, goal.z};
    FaceLevel(self, look);
    return look;
}

}  // namespace ak
