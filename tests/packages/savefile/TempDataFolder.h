#pragma once
// A fresh data folder for one test: ANTARKOTA_DATA_DIR points at it and the default stores are
// closed on both ends, so nothing leaks between tests or into the user's folder.

#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ak {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ak-storage-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        if (const char* old = std::getenv(VARIABLE)) previous_ = old;
        ::setenv(VARIABLE, path_.c_str(), 1);
        SaveFile::CloseDefault();
        PlayerPrefs::Close();
    }
    ~TempDataFolder() {
        SaveFile::CloseDefault();
        PlayerPrefs::Close();
        if (previous_) ::setenv(VARIABLE, previous_->c_str(), 1);
        else ::unsetenv(VARIABLE);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    static constexpr const char* VARIABLE = "ANTARKOTA_DATA_DIR";
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace ak
