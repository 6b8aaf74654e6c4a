#pragma once
// Reads a scripted drive from a file (docs/input.md, docs/scripted-drives.md). Two forms:
//   a text file, one entry a line:       0.5 key down W          drive to Halte-01
//   a JSON file (name ends in .json):    {"inputs": ["0.5 key down W", "drive to Halte-01"]}
// An entry that starts with a number is timed (InputScript); any other is a route entry
// (RouteStep).
// The JSON form lets scripted drives sit beside the other content files. A relative path that
// does not exist from the working folder is also tried from the content folder's parent, so
// "content/scripts/x.json" works from anywhere.

#include <optional>
#include <string>

#include "app/script/DriveScript.h"

namespace ak {

class ScriptFile {
public:
    // Nothing (with a log line) when the file is missing, is bad JSON or has a bad entry.
    static std::optional<DriveScript> Load(const std::string& path);
    // The same from text; `name` names it in messages.
    static std::optional<DriveScript> Parse(const std::string& text, const std::string& name);

private:
    static std::optional<std::string> ResolvePath(const std::string& path);
    static std::optional<std::string> LinesOfJson(const std::string& text, const std::string& path);
};

}  // namespace ak
