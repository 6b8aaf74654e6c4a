/*
 * Reads the sound items from JSON text into a list with an index by name. Load reads the file and
 * hands its text to Parse, which reads the items first and then expands each series through the
 * same ReadItem checks. The small readers below return a fallback for an absent key and throw
 * ParseError for a value of the wrong kind. Parse turns that into a log line and an empty result,
 * so one bad entry rejects the whole document.
 */
#include "packages/audio/AudioLibrary.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/ContentFolder.h"
#include "engine/storage/JsonText.h"

namespace ak {
namespace {

using nlohmann::json;

// Thrown by the readers and caught in Parse. The path names the offending value, such as
// /items/3/volume, and the second part completes the words "expected ...".
struct ParseError {
    std::string path;
    std::string expected;
};

// Replaces the first {n} only: "klakson_{n}" with 3 gives "klakson_3". A pattern without it comes
// back unchanged, so the whole series then shares one clip.
std::string Expand(const std::string& pattern, int n) {
    std::string out = pattern;
    const auto at = out.find("{n}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

// A series longer than this is a typing slip, not a sound set.
constexpr int MAX_SERIES = 1000;

// Null means the key is absent. A key holding a JSON null is present, so the typed readers reject
// it instead of using their fallback.
const json* Member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string Text(const json& object, const char* key, const std::string& path, std::string fallback) {
    const json* v = Member(object, key);
    if (!v) return fallback;
    if (!v->is_string()) throw ParseError{path + "/" + key, "a string"};
    return v->get<std::string>();
}

float Number(const json& object, const char* key, const std::string& path, float fallback) {
    const json* v = Member(object, key);
    if (!v) return fallback;
    const std::optional<double> x = JsonText::Real(*v);
    if (!x) throw ParseError{path + "/" + key, "a number within single precision"};
    return static_cast<float>(*x);
}

bool Flag(const json& object, const char* key, const std::string& path, bool fallback) {
    const json* v = Member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw ParseError{path + "/" + key, "true or false"};
    return v->get<bool>();
}

// The array at `key` (empty when absent).
const json& List(const json& object, const char* key, const std::string& path) {
    // Static, because the function returns a reference that must outlive the call.
    static const json NONE = json::array();
    const json* v = Member(object, key);
    if (!v) return NONE;
    if (!v->is_array()) throw ParseError{path + "/" + key, "an array"};
    return *v;
}

AudioItem ReadItem(const json& j, const std::string& path) {
    if (!j.is_object()) throw ParseError{path, "an object"};
    AudioItem item;
    item.name = Text(j, "name", path, "");
    if (item.name.empty()) throw ParseError{path + "/name", "a non-empty item name"};
    // "clips" wins over "clip" when both are given; with neither, the item's own name serves as
    // its clip.
    if (j.contains("clips")) {
        const json& clips = List(j, "clips", path);
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (!clips[i].is_string()) throw ParseError{path + "/clips/" + std::to_string(i), "a clip name"};
            item.clips.push_back(clips[i].get<std::string>());
        }
    } else {
        item.clips.push_back(Text(j, "clip", path, item.name));
    }
    // Reached with an empty "clips" array. AudioToolkit::Start takes a clip by index and relies on
    // there being at least one.
    if (item.clips.empty()) throw ParseError{path + "/clips", "at least one clip"};
    item.volume = Number(j, "volume", path, 1.0f);
    item.category = Text(j, "category", path, "");
    item.length = Number(j, "length", path, 1.0f);
    item.loop = Flag(j, "loop", path, false);
    return item;
}

void ReadSeries(const json& j, const std::string& path, AudioLibrary& library) {
    if (!j.is_object()) throw ParseError{path, "an object"};
    const auto prefix = Text(j, "prefix", path, "");
    const json* countValue = Member(j, "count");
    // A missing count and one outside the range both end up empty, so one check below covers them.
    const std::optional<std::int64_t> count = countValue ? JsonText::Integer(*countValue, 1, MAX_SERIES) : std::nullopt;
    if (prefix.empty() || !count) {
        throw ParseError{path, "a prefix and a count of 1 to " + std::to_string(MAX_SERIES)};
    }
    const AudioItem shape = ReadItem(json{{"name", prefix}, {"clip", Text(j, "clip", path, prefix + "{n}")},
                                          {"volume", Number(j, "volume", path, 1.0f)},
                                          {"category", Text(j, "category", path, "")},
                                          {"length", Number(j, "length", path, 1.0f)}},
                                     path);
    for (int n = 1; n <= static_cast<int>(*count); ++n) {
        AudioItem item = shape;
        // Numbering starts at 1: prefix "Klakson-" with count 6 gives Klakson-1 to Klakson-6.
        item.name = prefix + std::to_string(n);
        item.clips = {Expand(shape.clips.front(), n)};
        library.Add(std::move(item));
    }
}

}  // namespace

std::optional<AudioLibrary> AudioLibrary::Parse(std::string_view text, const std::string& origin) {
    JsonError error;
    const std::optional<json> document = JsonText::Parse(text, error);
    if (!document || !document->is_object()) {
        Log::Error("audio items ", origin, " at ", error.path, ": ", document ? "expected a JSON object" : error.what);
        return std::nullopt;
    }
    // Filled locally and returned only when everything has been read, so a caller gets no partial
    // library.
    AudioLibrary library;
    try {
        const json& items = List(*document, "items", "");
        for (std::size_t i = 0; i < items.size(); ++i) library.Add(ReadItem(items[i], "/items/" + std::to_string(i)));
        // Read after the items, so a series entry replaces an item of the same name.
        const json& series = List(*document, "series", "");
        for (std::size_t i = 0; i < series.size(); ++i) ReadSeries(series[i], "/series/" + std::to_string(i), library);
    } catch (const ParseError& e) {
        Log::Error("audio items ", origin, " at ", e.path, ": expected ", e.expected);
        return std::nullopt;
    }
    return library;
}

std::optional<AudioLibrary> AudioLibrary::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio items: cannot read ", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::optional<AudioLibrary> AudioLibrary::LoadDefault() { return Load(ContentFolder::Path("audio/items.json")); }

// A replacement keeps its predecessor's place in the list. Entries are not removed or reordered,
// which keeps the stored indices valid.
void AudioLibrary::Add(AudioItem item) {
    const auto it = byName_.find(item.name);
    if (it != byName_.end()) {
        items_[it->second] = std::move(item);  // a later definition replaces an earlier one
        return;
    }
    // The index entry comes first, since the move below gives the name away.
    byName_.emplace(item.name, items_.size());
    items_.push_back(std::move(item));
}

// The pointer leads into the vector, so a later Add that makes it grow invalidates it.
const AudioItem* AudioLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &items_[it->second];
}

}  // namespace ak
