#pragma once
// A throwaway data folder for a scripted drive: while it lives, ANTARKOTA_DATA_DIR points at a
// fresh folder, so the drive starts from an empty save and leaves the player's own save alone,
// and the same script gives the same run every time. An ANTARKOTA_DATA_DIR set by the caller is
// kept: then the drive plays on that folder. The folder is named after the process
// ("antarkota-drive-<pid>-XXXXXX" in the temporary folder), so the next drive removes those of
// runs that were killed before they could.

#include <filesystem>

namespace ak {

class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    static void CloseStores();
    static void RemoveAbandoned(const std::filesystem::path& parent);

    std::filesystem::path path_;  // empty when the caller's folder is kept
};

}  // namespace ak
