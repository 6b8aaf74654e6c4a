#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace ak {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * TICKS_PER_SECOND);
    // NaN reads as zero; out-of-range values saturate rather than being undefined.
    if (std::isnan(ticks)) return {};
    constexpr double MAX = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (ticks >= MAX) return FromTicks(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -MAX) return FromTicks(-std::numeric_limits<std::int64_t>::max());
    return FromTicks(static_cast<std::int64_t>(ticks));
}

}  // namespace ak
