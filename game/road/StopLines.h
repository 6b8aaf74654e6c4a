#pragma once
// Where traffic must stop now: a red light's stop line, a closed gate, a lowered crossing
// barrier. The facility that decides adds a query while it is enabled and removes it when it is
// disabled; a driver asks every query each frame and stops before the points on its way. Traffic
// cars and the scripted route driver do (docs/scripted-drives.md).
// Every traffic car asks every frame, so a query returns at once while the way is free, and the
// points go into one kept list: asking allocates nothing once the list has grown.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace ak {

class StopLines {
public:
    // Appends the points where traffic must stop at this moment (none while the way is free).
    using Query = std::function<void(std::vector<Vector3>& points)>;

    static EventToken Add(Query query);
    static void Remove(EventToken token);
    // Every query's points, in the order the queries were added; valid until the next call.
    static const std::vector<Vector3>& Now();

private:
    struct Entry {
        EventToken token;
        Query query;
    };
    static inline std::vector<Entry> queries_;
    static inline std::vector<Vector3> points_;
    static inline EventToken next_ = 0;
};

}  // namespace ak
