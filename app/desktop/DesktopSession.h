#pragma once
// One run of the desktop game inside its window: reads the window's events, steps the
// runtime, draws the frame in the runtime's Draw stage (scene, interface, help), plays the
// sound, takes screenshots, and shows the result. Made by DesktopGame once the window is open.

#include <cstddef>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/audio/SoundSystem.h"
#include "app/desktop/HelpOverlay.h"
#include "app/desktop/SaveNoticeOverlay.h"
#include "app/desktop/Window.h"
#include "app/input/InputFeeder.h"
#include "app/render/SceneCollector.h"
#include "app/render/SceneRenderer.h"
#include "app/ui/ImGuiLayer.h"
#include "app/ui/UiDrawer.h"

namespace ak {

class BusControls;
class Runtime;

class DesktopSession {
public:
    DesktopSession(Window& window, Runtime& runtime, std::vector<ScreenshotRequest> screenshots);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // False once the window was closed.
    bool HandleEvents();
    // Off: the player's keys, mouse and controller reach neither the game nor its interface
    // (a replay); the window's own keys and closing still work.
    void SetPlayerInput(bool on) { playerInput_ = on; }
    void Frame(float dt);
    double simulatedTime() const { return simulated_; }
    // Draw calls of the last frame drawn.
    int drawCalls() const { return renderer_.drawCalls(); }
    long vertices() const { return renderer_.vertices(); }
    // True when every --screenshot-at file was written; otherwise logs the ones that were not.
    bool ScreenshotsWritten() const;

private:
    bool WindowKey(const SDL_KeyboardEvent& key);
    void Draw();
    void TakeScreenshots();
    bool Paused() const;

    Window& window_;
    Runtime& runtime_;
    ImGuiLayer imgui_;
    SceneRenderer renderer_;
    SceneCollector collector_;
    UiDrawer ui_;
    InputFeeder feeder_;
    SoundSystem sound_;
    HelpOverlay help_;
    SaveNoticeOverlay saveNotice_;
    std::vector<ScreenshotRequest> screenshots_;
    std::size_t nextScreenshot_ = 0;
    bool screenshotFailed_ = false;
    bool screenshotKey_ = false;
    double simulated_ = 0.0;
    int drawHook_ = 0;
    bool playerInput_ = true;
};

}  // namespace ak
