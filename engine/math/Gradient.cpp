/*
 * Clamps and sorts the colour keys once in the constructor, an order that Evaluate's forward scan
 * relies on.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace ak {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    for (Key& k : keys_) k.time = std::clamp(k.time, 0.0f, 1.0f);
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Gradient Gradient::FromColors(const std::vector<Color>& colors, const std::vector<float>& times) {
    std::vector<Key> keys;
    const bool timed = times.size() == colors.size();
    // At least 1, so a single colour gets time 0 instead of 0/0; three colours get 0, 0.5 and 1.
    const float last = static_cast<float>(std::max<std::size_t>(colors.size(), 2) - 1);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        keys.push_back({colors[i], timed ? times[i] : static_cast<float>(i) / last});
    }
    return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        // Stops at the first key not before time. With keys at 0, 0.5 and 1, a time of 0.75 blends
        // the last two half and half.
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.0f ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
    }
    return keys_.back().color;
}

}  // namespace ak
