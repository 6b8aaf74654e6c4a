#pragma once
// Where traffic must stop now: a red light's stop line, a closed gate, a lowered crossing
// barrier. The facility that decides adds a query while it is enabled and removes it when it is
// disabled; a driver asks every query each frame and stops before the lines on its way that hold
// its direction. Traffic cars and the scripted route driver do (docs/scripted-drives.md).
// A line holds one direction, so that a car turned towards the other lane, or standing between
// the lanes, does not take the oncoming lane's closed gate for its own.
// Every traffic car asks every frame, so a query returns at once while the way is free, and the
// points go into one kept list: asking allocates nothing once the list has grown.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace ak {

class StopLines {
public:
    struct Line {
        Vector3 point;   // on the ground
        Vector3 facing;  // level and of unit length: the way the traffic it holds drives
        // Whether the line holds a driver heading `heading` (within 60 degrees of its facing).
        bool Holds(const Vector3& heading) const;
    };
    // Appends the lines where traffic must stop at this moment (none while the way is free).
    using Query = std::function<void(std::vector<Line>& lines)>;

    static EventToken Add(Query query);
    static void Remove(EventToken token);
    // Every query's lines, in the order the queries were added; valid until the next call.
    static const std::vector<Line>& Now();
    // `forward` made level and of unit length, for a line's facing.
    static Vector3 Facing(const Vector3& forward);

private:
    struct Entry {
        EventToken token;
        Query query;
    };
    static inline std::vector<Entry> queries_;
    static inline std::vector<Line> lines_;
    static inline EventToken next_ = 0;
};

}  // namespace ak
