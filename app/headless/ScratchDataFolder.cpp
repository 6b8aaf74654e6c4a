#include "app/headless/ScratchDataFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"

namespace ak {
namespace {

constexpr const char* VARIABLE = "ANTARKOTA_DATA_DIR";
constexpr std::string_view PREFIX = "antarkota-drive-";

// The process a scratch folder belongs to, from its name "antarkota-drive-<pid>-XXXXXX"; 0 when
// the name is not one of ours.
pid_t OwnerOf(const std::string& name) {
    if (!name.starts_with(PREFIX)) return 0;
    const std::string_view rest = std::string_view(name).substr(PREFIX.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    return ec == std::errc() && end != rest.data() + rest.size() && *end == '-' ? pid : 0;
}

}  // namespace

// A run that was killed could not remove its folder; the next drive does.
void ScratchDataFolder::RemoveAbandoned(const std::filesystem::path& parent) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
        const pid_t owner = OwnerOf(entry.path().filename().string());
        if (owner <= 0 || !entry.is_directory(ec)) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

ScratchDataFolder::ScratchDataFolder() {
    if (const char* chosen = std::getenv(VARIABLE); chosen && *chosen) return;
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    RemoveAbandoned(parent);
    std::string pattern = (parent / (std::string(PREFIX) + std::to_string(::getpid()) + "-XXXXXX")).string();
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
