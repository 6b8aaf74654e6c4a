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

const std::vector<Vector3>& StopLines::Now() {
    points_.clear();
    for (const Entry& e : queries_) e.query(points_);
    return points_;
}

}  // namespace ak
