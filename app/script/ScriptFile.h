#pragma once
// Reads an input script from a file for InputScript (docs/input.md). Two forms:
//   a text file, one entry a line:       0.5 key down W
//   a JSON file (name ends in .json):    {"inputs": ["0.5 key down W", "2.0 key up W"]}
// The JSON form lets scripted drives sit beside the other content files. A relative path that
// does not exist from the working folder is also tried from the content folder's parent, so
// "content/scripts/x.json" works from anywhere.

#include <optional>
#include <string>

#include "engine/input/InputScript.h"

namespace ak {

class ScriptFile {
public:
    // Nothing (with a log line) when the file is missing, is bad JSON or has a bad entry.
    static std::optional<InputScript> Load(const std::string& path);

private:
    static std::optional<std::string> ResolvePath(const std::string& path);
    static std::optional<std::string> LinesOfJson(const std::string& text, const std::string& path);
};

}  // namespace ak
