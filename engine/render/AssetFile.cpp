/*
 * Reads content files and walks the entries of a JSON list. Refusals travel as exceptions up to
 * ReadAssetList, which turns them into a log line and a false result; Float throws too, so it
 * belongs inside a `read` callback or under a similar catch.
 */
#include "engine/render/AssetFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/ContentFolder.h"
#include "engine/storage/JsonText.h"

namespace ak::detail {

bool ReadAssetList(std::string_view text, const std::string& origin, const char* list,
                   const std::function<void(const nlohmann::json&, const std::string& path)>& read) {
    JsonError error;
    const std::optional<nlohmann::json> document = JsonText::Parse(text, error);
    if (!document) {
        Log::Error(origin, ": ", error.path, ": ", error.what);
        return false;
    }
    const nlohmann::json& root = *document;
    try {
        if (!root.is_object()) throw AssetFileError{"", "a JSON object"};
        // A file without the list is valid and simply has no entries.
        if (!root.contains(list)) return true;
        const nlohmann::json& entries = root.at(list);
        if (!entries.is_array()) throw AssetFileError{std::string("/") + list, "an array"};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string path = std::string("/") + list + "/" + std::to_string(i);
            if (!entries[i].is_object()) throw AssetFileError{path, "an object"};
            // Entries are handed over as they are reached, so those before a bad one have already
            // been read when the function returns false.
            read(entries[i], path);
        }
    } catch (const AssetFileError& e) {
        Log::Error(origin, ": ", e.path.empty() ? "/" : e.path, ": expected ", e.expected);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Catches the JSON library's own errors, such as a wrong type met inside `read`.
        Log::Error(origin, ": ", e.what());
        return false;
    }
    return true;
}

float Float(const nlohmann::json& value, const std::string& path) {
    const std::optional<double> x = JsonText::Real(value);
    if (!x) throw AssetFileError{path, "a number within single precision"};
    return static_cast<float>(*x);
}

std::string ReadContentFile(const std::string& relative) {
    std::ifstream in(ContentFolder::Path(relative), std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace ak::detail
