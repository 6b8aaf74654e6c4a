/*
 * Turns a script file into a DriveScript. Load finds the file, reads it whole and, for a .json
 * name, flattens its entries into lines, so both forms go through the same Parse. Parse sorts the
 * lines into timed text and route steps. A failure at any stage is logged and gives nothing, never
 * half a drive.
 */
#include "app/script/ScriptFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/ContentFolder.h"
#include "engine/storage/JsonText.h"

namespace ak {

// The error_code overloads make a path that cannot be examined count as not found instead of
// throwing.
std::optional<std::string> ScriptFile::ResolvePath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    if (fs::path(path).is_relative()) {
        const fs::path beside = fs::path(ContentFolder::Root()).parent_path() / path;
        if (fs::is_regular_file(beside, ec)) return beside.string();
    }
    return std::nullopt;
}

std::optional<std::string> ScriptFile::LinesOfJson(const std::string& text, const std::string& path) {
    JsonError error;
    const std::optional<nlohmann::json> doc = JsonText::Parse(text, error);
    if (!doc) {
        Log::Error(path, ": ", error.path, ": ", error.what);
        return std::nullopt;
    }
    // Anything but an object takes the end iterator, so the one test below covers both a wrong
    // root and a missing key.
    const auto inputs = doc->is_object() ? doc->find("inputs") : doc->end();
    if (inputs == doc->end() || !inputs->is_array()) {
        Log::Error(path, ": /: expected a JSON object {\"inputs\": [\"<seconds> <action> ...\", ...]}");
        return std::nullopt;
    }
    std::string lines;
    for (std::size_t i = 0; i < inputs->size(); ++i) {
        const nlohmann::json& entry = (*inputs)[i];
        if (!entry.is_string()) {
            Log::Error(path, ": /inputs/", i, ": expected a string such as \"0.5 key down W\"");
            return std::nullopt;
        }
        // One line per entry, so entry i is reported by Parse as line i + 1, provided no entry
        // holds a newline itself.
        lines += entry.get<std::string>();
        lines += '\n';
    }
    return lines;
}

// Timed lines go to the InputScript in place (route lines blanked, so its line numbers stay
// right); route lines become steps in order.
std::optional<DriveScript> ScriptFile::Parse(const std::string& text, const std::string& name) {
    DriveScript drive;
    std::string timed;
    bool good = true;
    int number = 0;
    // The last line needs no newline: find then gives npos, min cuts it to the size, and at
    // becomes size + 1, which ends the loop. Empty text makes one blank pass.
    for (std::size_t at = 0; at <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        const bool blank = first == std::string::npos || line[first] == '#';
        // A leading '.' or '-' counts as a number too, so "-1 key down W" is judged by InputScript
        // and not as a route entry.
        const bool isTimed = !blank && (std::isdigit(static_cast<unsigned char>(line[first])) || line[first] == '.' || line[first] == '-');
        timed += (isTimed ? line : std::string()) + '\n';
        if (blank || isTimed) continue;
        std::string error;
        if (std::optional<RouteStep> step = RouteStep::Parse(line, error)) {
            drive.route.push_back(std::move(*step));
            continue;
        }
        Log::Error("input script '", name, "' line ", number + 1, ": ", error);
        // Reading goes on after a bad entry, so one run reports every bad route line.
        good = false;
    }
    // The timed text is loaded first, whatever the route lines gave, so its errors are reported as
    // well.
    if (!drive.timed.Load(timed, name) || !good) return std::nullopt;
    return drive;
}

std::optional<DriveScript> ScriptFile::Load(const std::string& path) {
    const std::optional<std::string> resolved = ResolvePath(path);
    if (!resolved) {
        Log::Error("script: cannot open ", path);
        return std::nullopt;
    }
    std::ifstream in(*resolved, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::optional<std::string> text = buffer.str();
    if (std::filesystem::path(*resolved).extension() == ".json") text = LinesOfJson(*text, *resolved);
    if (!text) return std::nullopt;
    return Parse(*text, *resolved);
}

}  // namespace ak
