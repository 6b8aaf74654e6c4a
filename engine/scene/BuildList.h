#pragma once
// The scenes of the build, by index: content/build.json holds {"scenes": ["Agreement", ...]}.
// Index 0 is the scene the game starts in.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ak {

class BuildList {
public:
    BuildList() = default;
    // A missing or bad file gives an empty list and a log line.
    static BuildList Load(const std::filesystem::path& file);

    int Count() const { return static_cast<int>(names_.size()); }
    // Empty when the index is outside the list.
    std::string NameAt(int index) const;
    // -1 for a scene that is not in the list.
    int IndexOf(std::string_view name) const;

private:
    std::vector<std::string> names_;
};

}  // namespace ak
