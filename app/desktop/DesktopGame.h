#pragma once
// The desktop game: the runtime in an SDL2 window with OpenGL drawing, Dear ImGui interface,
// keyboard, mouse and controller input and SDL2_mixer sound. Game time comes only from the
// fixed frame time handed to Runtime::Tick (--dt, else 1/45 s as headless); the loop waits on a
// real clock only to keep to that rate, so a scripted drive in the window runs the same as
// headless, prints the same transcript on stdout and can be recorded and replayed
// (ScriptedDrive). Screenshots requested for a simulated time are taken from the first frame
// drawn at or after it.

#include <functional>

#include "app/CommandLine.h"

namespace ak {

class Runtime;

class DesktopGame {
public:
    // Called before each frame's window events are read (tests push SDL events here).
    using FrameObserver = std::function<void(long frame)>;

    explicit DesktopGame(RunOptions options) : options_(std::move(options)) {}

    // A window system can be reached (not SDL's offscreen or dummy video driver).
    static bool DisplayAvailable();

    void SetFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }
    // Off: no waiting between frames (the benchmark).
    void SetPacing(bool on) { pacing_ = on; }
    // `setup` builds the world in the fresh runtime; returns the process exit code.
    int Run(const std::function<bool(Runtime&)>& setup);
    // Frames run, after Run.
    long frames() const { return frames_; }
    // Draw calls of the last frame, after Run (the benchmark's figure).
    int drawCalls() const { return drawCalls_; }
    // Vertices the scene drawing of the last frame sent, after Run.
    long vertices() const { return vertices_; }

private:
    RunOptions options_;
    FrameObserver observer_;
    bool pacing_ = true;
    long frames_ = 0;
    int drawCalls_ = 0;
    long vertices_ = 0;
};

}  // namespace ak
