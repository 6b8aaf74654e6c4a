/*
 * Joins content paths onto a root that is looked up again on each call; an empty variable counts
 * as unset.
 */
#include "engine/storage/ContentFolder.h"

#include <cstdlib>

namespace ak {

std::string ContentFolder::Root() {
    if (const char* dir = std::getenv("ANTARKOTA_CONTENT_DIR"); dir && *dir) return dir;
    return AK_CONTENT_DIR;
}

std::string ContentFolder::Path(std::string_view relative) { return Root() + "/" + std::string(relative); }

}  // namespace ak
