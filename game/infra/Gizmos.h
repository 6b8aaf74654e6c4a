#pragma once
// What the scene editor drew for authors, as debug lines: a debug view calls DrawScene each frame
// it wants them, and the front end draws DebugLines::Lines(). Drawing never changes play.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

class Gizmos {
public:
    static constexpr int CIRCLE_SEGMENTS = 16;

    // Three great circles, about the world axes.
    static void DrawWireSphere(const Vector3& center, float radius, const Color& color);
    // Runs the "OnDrawGizmos" operation of every enabled component of the loaded scenes that
    // declares one, on active objects only.
    static void DrawScene();
};

}  // namespace ak
