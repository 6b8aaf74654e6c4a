/*
 * Asks the store for its state on each call until one notice has been handed out, then answers
 * nothing without looking.
 */
#include "game/save/SaveNotice.h"

#include "packages/savefile/SaveFile.h"

namespace ak {

std::optional<std::string> SaveNotice::Poll() {
    if (told_) return std::nullopt;
    const KeyValueStore& store = SaveFile::Default().Store();
    if (store.IsSaving()) return std::nullopt;
    told_ = true;
    const std::string file = store.File().string();
    // Tested first, so a store held in memory gets its own text.
    if (!store.IsDurable()) return "Progress cannot be saved: " + file + " could not be opened; this run is kept in memory only.";
    return "Progress cannot be saved: " + file + " cannot be written (is the disk full?). The game goes on and saves again as soon as it can.";
}

}  // namespace ak
