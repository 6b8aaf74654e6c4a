#include "packages/audio/AudioLibrary.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/ContentFolder.h"

namespace ak {
namespace {

using nlohmann::json;

struct ParseError {
    std::string path;
    std::string expected;
};

std::string Expand(const std::string& pattern, int n) {
    std::string out = pattern;
    const auto at = out.find("{n}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

template <class T>
T Get(const json& object, const char* key, const std::string& path, T fallback) {
    if (!object.contains(key)) return fallback;
    try {
        return object.at(key).get<T>();
    } catch (const json::exception&) {
        throw ParseError{path + "/" + key, "a value of the right type"};
    }
}

AudioItem ReadItem(const json& j, const std::string& path) {
    if (!j.is_object()) throw ParseError{path, "an object"};
    AudioItem item;
    item.name = Get<std::string>(j, "name", path, "");
    if (item.name.empty()) throw ParseError{path + "/name", "a non-empty item name"};
    if (j.contains("clips")) {
        item.clips = Get<std::vector<std::string>>(j, "clips", path, {});
    } else {
        item.clips.push_back(Get<std::string>(j, "clip", path, item.name));
    }
    if (item.clips.empty()) throw ParseError{path + "/clips", "at least one clip"};
    item.volume = Get<float>(j, "volume", path, 1.0f);
    item.category = Get<std::string>(j, "category", path, "");
    item.length = Get<float>(j, "length", path, 1.0f);
    item.loop = Get<bool>(j, "loop", path, false);
    return item;
}

void ReadSeries(const json& j, const std::string& path, AudioLibrary& library) {
    if (!j.is_object()) throw ParseError{path, "an object"};
    const auto prefix = Get<std::string>(j, "prefix", path, "");
    const int count = Get<int>(j, "count", path, 0);
    if (prefix.empty() || count < 1) throw ParseError{path, "a prefix and a count of at least 1"};
    const AudioItem shape = ReadItem(json{{"name", prefix}, {"clip", Get<std::string>(j, "clip", path, prefix + "{n}")},
                                          {"volume", Get<float>(j, "volume", path, 1.0f)},
                                          {"category", Get<std::string>(j, "category", path, "")},
                                          {"length", Get<float>(j, "length", path, 1.0f)}},
                                     path);
    for (int n = 1; n <= count; ++n) {
        AudioItem item = shape;
        item.name = prefix + std::to_string(n);
        item.clips = {Expand(shape.clips.front(), n)};
        library.Add(std::move(item));
    }
}

}  // namespace

std::optional<AudioLibrary> AudioLibrary::Parse(std::string_view text, const std::string& origin) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("audio items ", origin, ": not a JSON object");
        return std::nullopt;
    }
    AudioLibrary library;
    try {
        const json& items = root.contains("items") ? root.at("items") : json::array();
        for (std::size_t i = 0; i < items.size(); ++i) library.Add(ReadItem(items[i], "/items/" + std::to_string(i)));
        const json& series = root.contains("series") ? root.at("series") : json::array();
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

void AudioLibrary::Add(AudioItem item) {
    const auto it = byName_.find(item.name);
    if (it != byName_.end()) {
        items_[it->second] = std::move(item);  // a later definition replaces an earlier one
        return;
    }
    byName_.emplace(item.name, items_.size());
    items_.push_back(std::move(item));
}

const AudioItem* AudioLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &items_[it->second];
}

}  // namespace ak
