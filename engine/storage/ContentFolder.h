#pragma once
// Where the game's data files (scenes, templates, sounds, texts) are read from:
// $ANTARKOTA_CONTENT_DIR if set, else the content/ folder of the source tree the build came from.

#include <string>
#include <string_view>

namespace ak {

class ContentFolder {
public:
    static std::string Root();
    // `relative` below the root, e.g. Path("scenes/Home.json").
    static std::string Path(std::string_view relative);
};

}  // namespace ak
