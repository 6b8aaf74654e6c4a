#pragma once
// Tells the player once a run that progress is not being saved: the save file could only be
// kept in memory, or a write to it failed (disk full, I/O error). The game goes on either way;
// the store keeps what it could not write and stores it with the next write that succeeds.
// A front end polls it every frame and shows the text as a notice.

#include <optional>
#include <string>

namespace ak {

class SaveNotice {
public:
    // The notice the first time saving is found not working, then never again.
    std::optional<std::string> Poll();

private:
    bool told_ = false;
};

}  // namespace ak
