#pragma once
// Debug lines (rays of the game's debug views) for the front end to draw and tests to read.
// A line lasts for the frame it was drawn in, or `duration` seconds of unscaled time if longer.
// One list per runtime.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

struct DebugLine {
    Vector3 start = Vec3::Zero;
    Vector3 end = Vec3::Zero;
    Color color = Color::White();
    float expiresAt = 0.0f;     // unscaled time
    std::int64_t frame = 0;     // the frame it was drawn in
};

class DebugLines {
public:
    DebugLines();

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::White(), float duration = 0.0f);
    static void DrawRay(const Vector3& origin, const Vector3& direction, const Color& color = Color::White(), float duration = 0.0f);
    static const std::vector<DebugLine>& Lines();

private:
    static DebugLines& Current();
    // Before each frame is drawn: lines of earlier frames whose time is up go.
    void Expire();

    std::vector<DebugLine> lines_;
};

}  // namespace ak
