#include "app/desktop/DesktopGame.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "app/desktop/DesktopSession.h"
#include "app/desktop/Window.h"
#include "app/script/ScriptFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace ak {
namespace {

constexpr float DEFAULT_DT = 1.0f / 60.0f;

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool DesktopGame::DisplayAvailable() {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

int DesktopGame::Run(const std::function<bool(Runtime&)>& setup) {
    const int sink = Log::AddSink(Log::StderrSink());
    int code = 1;
    {
        Window window(options_.fullscreen);
        Runtime runtime(options_.seed);
        std::optional<InputScript> script;
        if (!options_.script.empty()) script = ScriptFile::Load(options_.script);
        std::unique_ptr<DesktopSession> session;
        if (window.ok() && (options_.script.empty() || script)) {
            session = std::make_unique<DesktopSession>(window, runtime, options_.screenshots);
        }
        if (session && setup(runtime)) {
            code = 0;
            using Clock = std::chrono::steady_clock;
            Clock::time_point next = Clock::now();
            for (frames_ = 0; !options_.frames || frames_ < *options_.frames; ++frames_) {
                if (observer_) observer_(frames_);
                if (!session->HandleEvents() || runtime.QuitRequested()) break;
                const int fps = runtime.TargetFrameRate();
                const float dt = options_.dt.value_or(fps > 0 ? 1.0f / static_cast<float>(fps) : DEFAULT_DT);
                if (script) script->Advance(Input::State(), dt);
                session->Frame(dt);
                if (!pacing_) continue;
                next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(dt));
                if (next < Clock::now() - std::chrono::milliseconds(250)) next = Clock::now();
                std::this_thread::sleep_until(next);
            }
            runtime.NotifyQuit();
            if (!session->ScreenshotsWritten()) code = 1;
        }
        session.reset();
    }
    Log::RemoveSink(sink);
    return code;
}

}  // namespace ak
