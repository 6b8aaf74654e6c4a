#pragma once
// Internal to engine/render: the shared reading of the asset libraries' JSON files.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ak::detail {

// Thrown by a reader to refuse the entry at `path`.
struct AssetFileError {
    std::string path;
    std::string expected;
};

// Calls `read` for each element of the file's `list` array with its JSON path. On a bad file
// writes one log line (naming `origin`, the path and what was expected) and returns false.
bool ReadAssetList(std::string_view text, const std::string& origin, const char* list,
                   const std::function<void(const nlohmann::json&, const std::string& path)>& read);

// A content file read whole, or empty with no log line when it does not exist.
std::string ReadContentFile(const std::string& relative);

// A number that fits a float.
float Float(const nlohmann::json& value, const std::string& path);

// A number array of exactly `n` entries at `key` of `entry`, or `fallback` when absent.
template <std::size_t N>
std::array<float, N> Floats(const nlohmann::json& entry, const char* key, const std::string& path,
                            std::array<float, N> fallback) {
    if (!entry.contains(key)) return fallback;
    const nlohmann::json& v = entry.at(key);
    if (!v.is_array() || v.size() < (N == 4 ? 3 : N) || v.size() > N) {
        throw AssetFileError{path + "/" + key, "an array of " + std::to_string(N) + " numbers"};
    }
    std::array<float, N> out = fallback;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw AssetFileError{path + "/" + key, "numbers"};
        out[i] = Float(v[i], path + "/" + key + "/" + std::to_string(i));
    }
    return out;
}

}  // namespace ak::detail
