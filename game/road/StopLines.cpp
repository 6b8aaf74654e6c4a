/*
 * Keeps queries under increasing tokens and runs them afresh on each call to Now, which refills
 * one shared list.
 */
#include "game/road/StopLines.h"

#include <algorithm>

namespace ak {

EventToken StopLines::Add(Query query) {
    queries_.push_back({++next_, std::move(query)});
    return next_;
}

void StopLines::Remove(EventToken token) {
    std::erase_if(queries_, [&](const Entry& e) { return e.token == token; });
}

const std::vector<StopLines::Line>& StopLines::Now() {
    lines_.clear();
    for (const Entry& e : queries_) e.query(lines_);
    return lines_;
}

Vector3 StopLines::Facing(const Vector3& forward) {
    const Vector3 level(forward.x, 0.0f, forward.z);
    const float length = glm::length(level);
    return length > 0.0f ? level / length : Vec3::Zero;
}

bool StopLines::Line::Holds(const Vector3& heading) const {
    // The cosine of 60 degrees is 0.5. A vertical heading levels to zero, so no line holds it.
    return glm::dot(facing, Facing(heading)) > 0.5f;
}

}  // namespace ak
