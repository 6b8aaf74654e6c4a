/*
 * Collects debug lines in a list held by the current runtime and drops expired ones from a hook
 * that runs before drawing.
 */
#include "engine/physics/DebugLines.h"

#include "engine/core/Runtime.h"

namespace ak {

DebugLines::DebugLines() {
    Runtime::Current().AddHook(FrameStage::BeforeDraw, [this] { Expire(); });
}

DebugLines& DebugLines::Current() { return Runtime::Current().Module<DebugLines>(); }

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    Current().lines_.push_back({start, end, color, Time::UnscaledTime() + duration, Time::FrameCount()});
}

void DebugLines::DrawRay(const Vector3& origin, const Vector3& direction, const Color& color, float duration) {
    DrawLine(origin, origin + direction, color, duration);
}

const std::vector<DebugLine>& DebugLines::Lines() { return Current().lines_; }

void DebugLines::Expire() {
    const std::int64_t frame = Time::FrameCount();
    const float now = Time::UnscaledTime();
    // Both tests must hold: the frame test keeps a line of duration 0 through its own frame, and
    // the time test keeps longer ones after it.
    std::erase_if(lines_, [&](const DebugLine& l) { return l.frame < frame && l.expiresAt < now; });
}

}  // namespace ak
