#pragma once
// The toolkit's item set, read from a JSON content file (see docs/audio.md):
//
//   { "items": [ {"name": "Bus_Door", "clip": "door", "volume": 0.8, "length": 1.2}, ... ],
//     "series": [ {"prefix": "Klakson-", "count": 6, "clip": "klakson_{n}", "category": "Klakson"} ] }
//
// A series expands to items prefix1..prefixN whose clip has {n} replaced by the number.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "packages/audio/AudioItem.h"

namespace ak {

class AudioLibrary {
public:
    // Parses `text`; on bad input writes one log line naming `origin` and the JSON path, and
    // returns nothing.
    static std::optional<AudioLibrary> Parse(std::string_view text, const std::string& origin);
    static std::optional<AudioLibrary> Load(const std::string& path);
    // content/audio/items.json under the content folder.
    static std::optional<AudioLibrary> LoadDefault();

    void Add(AudioItem item);
    const AudioItem* Find(std::string_view name) const;
    const std::vector<AudioItem>& Items() const { return items_; }

private:
    std::vector<AudioItem> items_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace ak
