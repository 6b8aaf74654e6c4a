/*
 * Owns the one default save file, built on first use and destroyed by CloseDefault, and lets other
 * instances open explicit paths.
 */
#include "packages/savefile/SaveFile.h"

#include "engine/storage/DataFolder.h"

#include <memory>

namespace ak {
namespace {

std::unique_ptr<SaveFile>& DefaultFile() {
    static std::unique_ptr<SaveFile> file;
    return file;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& file, KeyValueStore::Clock clock) : store_(file, std::move(clock)) {}

SaveFile& SaveFile::Default() {
    auto& file = DefaultFile();
    if (!file) file = std::make_unique<SaveFile>(DataFolder::Path() / FILE_NAME);
    return *file;
}

// References taken from Default() before this call must not be used afterwards.
void SaveFile::CloseDefault() { DefaultFile().reset(); }

}  // namespace ak
