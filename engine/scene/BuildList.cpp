/*
 * Reads the scene names from a JSON file and answers lookups both ways, from index to name and
 * from name to index. Load is all or nothing: a problem is logged and gives an empty list, for
 * which NameAt returns an empty string and IndexOf returns -1.
 */
#include "engine/scene/BuildList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/ValueReader.h"
#include "engine/storage/JsonText.h"

namespace ak {

BuildList BuildList::Load(const std::filesystem::path& file) {
    BuildList list;
    LoadContext context(file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning(file.string(), ": no build list; scenes can be loaded by name only");
        return list;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    JsonError error;
    const std::optional<nlohmann::json> document = JsonText::Parse(text, error);
    if (!document) {
        // Named so that it lives through the Error call; a temporary would be gone before it.
        const auto at = context.EnterPath(error.path);
        context.Error(error.what);
        return list;
    }
    if (!document->is_object() || !document->contains("scenes") || !document->at("scenes").is_array()) {
        context.Error("expected {\"scenes\": [scene names]}");
        return list;
    }
    const auto step = context.Enter("scenes");
    const nlohmann::json& scenes = document->at("scenes");
    // Goes on after a bad entry so that one load reports them all.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto at = context.Enter(i);
        if (scenes[i].is_string()) {
            list.names_.push_back(scenes[i].get<std::string>());
        } else {
            context.Error("expected a scene name, got ", ValueReader::Describe(scenes[i]));
        }
    }
    // Dropping only the bad entries would shift the rest: in ["A", 5, "B"], B would move from
    // index 2 to 1.
    return context.errors() == 0 ? list : BuildList{};
}

std::string BuildList::NameAt(int index) const {
    if (index < 0 || index >= Count()) return {};
    return names_[static_cast<std::size_t>(index)];
}

int BuildList::IndexOf(std::string_view name) const {
    // A name listed twice gives its first index.
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

}  // namespace ak
