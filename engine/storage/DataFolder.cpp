/*
 * Works out the data directory from a chain of fallbacks, asking for each variable through a
 * lookup function passed in. Path supplies the process environment as that lookup, and Resolve
 * holds the order of the choices.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace ak {
namespace {

const char* NonEmpty(const char* value) { return value && *value ? value : nullptr; }

std::filesystem::path HomeFolder(const DataFolder::EnvLookup& env) {
    if (const char* home = NonEmpty(env("HOME"))) return home;
    // A service started without HOME still has a password-database entry.
    if (const passwd* entry = getpwuid(getuid()); entry && NonEmpty(entry->pw_dir)) return entry->pw_dir;
    // Reached when neither HOME nor the password entry names a folder; the result then depends on
    // where the process was started.
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    return Resolve([](const char* name) { return std::getenv(name); });
}

std::filesystem::path DataFolder::Resolve(const EnvLookup& env) {
    if (const char* dir = NonEmpty(env("ANTARKOTA_DATA_DIR"))) return dir;
    // NonEmpty ensures at least one character, so front() is valid. "/data" gives /data/antarkota,
    // while "data" falls through to the home folder.
    if (const char* xdg = NonEmpty(env("XDG_DATA_HOME")); xdg && std::string_view(xdg).front() == '/') {
        return std::filesystem::path(xdg) / "antarkota";
    }
    return HomeFolder(env) / ".local" / "share" / "antarkota";
}

}  // namespace ak
