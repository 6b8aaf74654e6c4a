#pragma once
// The F1 help: every key and controller button of ControlBindings in a window over the game,
// plus a one-line hint in the corner while it is closed.

namespace ak {

class HelpOverlay {
public:
    void Toggle() { open_ = !open_; }
    bool open() const { return open_; }
    // Inside a Dear ImGui frame.
    void Draw(bool paused, bool silent) const;

private:
    bool open_ = false;
};

}  // namespace ak
