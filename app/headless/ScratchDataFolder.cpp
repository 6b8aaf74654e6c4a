#include "app/headless/ScratchDataFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"

namespace ak {
namespace {

constexpr const char* VARIABLE = "ANTARKOTA_DATA_DIR";

}  // namespace

ScratchDataFolder::ScratchDataFolder() {
    if (const char* chosen = std::getenv(VARIABLE); chosen && *chosen) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "antarkota-drive-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        Log::Warning("scripted drive: no scratch data folder could be made; playing on the usual one");
        return;
    }
    path_ = pattern;
    ::setenv(VARIABLE, path_.c_str(), 1);
    CloseStores();
}

ScratchDataFolder::~ScratchDataFolder() {
    if (path_.empty()) return;
    CloseStores();
    ::unsetenv(VARIABLE);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The stores open on first use and stay open; closing them makes the next use open the folder
// the variable names now.
void ScratchDataFolder::CloseStores() {
    SaveFile::CloseDefault();
    PlayerPrefs::Close();
}

}  // namespace ak
