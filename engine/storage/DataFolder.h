#pragma once
// Where the game keeps its files between runs (the save file, the player preferences).

#include <filesystem>
#include <functional>

namespace ak {

class DataFolder {
public:
    // Looks a variable up; nullptr when unset. Lets tests resolve without touching the environment.
    using EnvLookup = std::function<const char*(const char*)>;

    // $ANTARKOTA_DATA_DIR, else $XDG_DATA_HOME/antarkota, else $HOME/.local/share/antarkota.
    // Empty variables count as unset; a relative XDG_DATA_HOME is ignored, as XDG asks.
    // Read on every call, so a test that changes the environment sees the new folder.
    // The folder is not created here; the stores create it when they open.
    static std::filesystem::path Path();
    static std::filesystem::path Resolve(const EnvLookup& env);
};

}  // namespace ak
