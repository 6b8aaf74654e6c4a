#pragma once
// The game's notice that progress cannot be saved (game/save/SaveNotice), shown once at the top
// of the window for a while when saving stops working.

#include <string>

#include "game/save/SaveNotice.h"

namespace ak {

class SaveNoticeOverlay {
public:
    // Inside a Dear ImGui frame; `seconds` is the simulated time.
    void Draw(double seconds);

private:
    static constexpr double SHOWN_FOR = 12.0;

    SaveNotice notice_;
    std::string text_;
    double shownAt_ = 0.0;
};

}  // namespace ak
