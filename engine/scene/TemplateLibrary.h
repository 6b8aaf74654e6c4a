#pragma once
// Templates by name: inactive master copies of object trees, loaded from <folder>/<name>.json on
// first use and kept for the whole run outside every scene (single loads do not touch them).
// Each template's root sits under one inactive holder object, so it keeps its own active flag,
// which its clones take; nothing of a template is ever created, enabled or stepped.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace ak {

class GameObject;

class TemplateLibrary {
public:
    explicit TemplateLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The root of the named template, loading its file the first time; null, with log lines,
    // when there is no such file or it has an error (nothing of it is then kept).
    GameObject* Find(std::string_view name);
    // Where later templates are read from; templates loaded already stay.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

private:
    GameObject& Holder();

    std::filesystem::path folder_;
    std::unordered_map<std::string, Ref<GameObject>> loaded_;
    std::vector<std::string> loading_;  // templates being loaded, outermost first
    Ref<GameObject> holder_;
};

}  // namespace ak
