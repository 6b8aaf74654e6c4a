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

std::vector<Vector3> StopLines::Now() {
    std::vector<Vector3> points;
    for (const Entry& e : queries_) e.query(points);
    return points;
}

}  // namespace ak
