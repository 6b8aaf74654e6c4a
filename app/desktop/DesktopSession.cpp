/*
 * Ties one window to one runtime. HandleEvents fills the input state before Frame ticks the
 * runtime, and the tick calls back into Draw through a hook, so the picture is finished when Tick
 * returns. Sound, screenshots and the buffer swap follow in that order. The simulated time summed
 * here drives both the requested screenshots and the save notice.
 */
#include "app/desktop/DesktopSession.h"

#include <algorithm>

#include "app/controls/BusControls.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace ak {

DesktopSession::DesktopSession(Window& window, Runtime& runtime, std::vector<ScreenshotRequest> screenshots)
    : window_(window), runtime_(runtime), imgui_(window.sdl(), window.context()), ui_(imgui_.fonts()),
      screenshots_(std::move(screenshots)) {
    // TakeScreenshots walks the list with a single index, so it must be in time order; requests
    // for the same time keep their given order.
    std::stable_sort(screenshots_.begin(), screenshots_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.seconds < b.seconds; });
    drawHook_ = runtime_.AddHook(FrameStage::Draw, [this] { Draw(); });
    SDL_StopTextInput();
}

// The hook captures this, so it must not outlive the session.
DesktopSession::~DesktopSession() { runtime_.RemoveHook(drawHook_); }

bool DesktopSession::HandleEvents() {
    // Mouse positions come in window units; a 1280 unit window drawn 2560 pixels wide gives 2. A
    // zero width falls back to 1 to avoid dividing by zero.
    const float pixelScale = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.sdl(), &w, &h);
        return w > 0 ? static_cast<float>(window_.width()) / static_cast<float>(w) : 1.0f;
    }();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        imgui_.ProcessEvent(e);
        // The queue is still drained after a quit event; only the return value ends the run.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_.NotifyFocus(true);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_.NotifyFocus(false);
        if (e.type == SDL_KEYDOWN && WindowKey(e.key)) continue;
        if (playerInput_) feeder_.Handle(e, Input::State(), ui_.hits(), pixelScale, window_.height());
    }
    return open;
}

bool DesktopSession::WindowKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode s = key.keysym.scancode;
    const bool altEnter = s == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT);
    // Repeats of F2, F11 and F12 are swallowed without acting again, so holding F11 switches full
    // screen once.
    if (key.repeat && s != SDL_SCANCODE_F1) return s == SDL_SCANCODE_F2 || s == SDL_SCANCODE_F11 || s == SDL_SCANCODE_F12;
    if (s == SDL_SCANCODE_F1) help_.Toggle();
    else if (s == SDL_SCANCODE_F2) renderer_.SetDebugView(!renderer_.debugView());
    else if (s == SDL_SCANCODE_F11 || altEnter) window_.ToggleFullscreen();
    else if (s == SDL_SCANCODE_F12) screenshotKey_ = true;
    else return false;
    return true;
}

void DesktopSession::Frame(float dt) {
    // Set before the tick, so game code and drawing in this frame see the current window size.
    for (Camera* camera : RenderWorld::Current().cameras()) {
        camera->pixelWidth = window_.width();
        camera->pixelHeight = window_.height();
    }
    runtime_.Tick(dt);
    simulated_ += dt;
    sound_.Update();
    // Must come before the swap, as the picture is read from the back buffer.
    TakeScreenshots();
    window_.Swap();
}

void DesktopSession::Draw() {
    const int w = window_.width(), h = window_.height();
    collector_.Collect();
    renderer_.Draw(collector_, w, h);
    imgui_.BeginFrame();
    ui_.SetEditing(feeder_.pointer().editingField());
    ui_.Draw(collector_, w, h);
    help_.Draw(Paused(), sound_.silent());
    saveNotice_.Draw(simulated_);
    imgui_.EndFrame();
}

bool DesktopSession::Paused() const {
    // Only components on the root objects themselves are checked; without a BusControls there the
    // game counts as not paused.
    for (GameObject* root : runtime_.KeepAcrossLoadsScene().rootObjects()) {
        if (const BusControls* c = root->GetComponent<BusControls>()) return c->paused();
    }
    return false;
}

bool DesktopSession::ScreenshotsWritten() const {
    // Entries from nextScreenshot_ on were never attempted: with three requests and two reached,
    // one is logged and the result is false.
    for (std::size_t i = nextScreenshot_; i < screenshots_.size(); ++i) {
        Log::Error("screenshot: the run ended at ", simulated_, " s, before ", screenshots_[i].path, " at ",
                   screenshots_[i].seconds, " s");
    }
    return !screenshotFailed_ && nextScreenshot_ == screenshots_.size();
}

void DesktopSession::TakeScreenshots() {
    const int w = window_.width(), h = window_.height();
    // One frame can serve several requests: with steps of 0.5 s, those for 0.8 and 1.0 are both
    // taken at 1.0. The index moves on even when writing fails, so a file is tried once and
    // screenshotFailed_ remembers the failure.
    while (nextScreenshot_ < screenshots_.size() && screenshots_[nextScreenshot_].seconds <= simulated_ + 1e-9) {
        if (!Screenshot::Write(screenshots_[nextScreenshot_++].path, w, h)) screenshotFailed_ = true;
    }
    // A failed F12 picture does not touch screenshotFailed_, so it leaves the exit code alone.
    if (screenshotKey_) Screenshot::Write(Screenshot::TimestampedPath(), w, h);
    screenshotKey_ = false;
}

}  // namespace ak
