/*
 * Runs the game loop from opening the window to the exit code. Each frame goes through a fixed
 * order: window events, scripted input, the session's tick and drawing, then transcript and script
 * checks, and last the wait for the real clock. The scope inside Run ends the session, runtime and
 * window before the log sink is removed, so their closing messages are still logged.
 */
#include "app/desktop/DesktopGame.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "app/desktop/DesktopSession.h"
#include "app/desktop/Window.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/ScratchDataFolder.h"
#include "app/headless/TripTranscript.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak {
namespace {

// A variable set to an empty text counts as not set.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool DesktopGame::DisplayAvailable() {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL can start video without a screen, so the chosen driver's name has to be checked as well.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

int DesktopGame::Run(const std::function<bool(Runtime&)>& setup) {
    const int sink = Log::AddSink(Log::StderrSink());
    int code = 1;
    {
        const DriveSetup drivenBy{options_.script, options_.record, options_.replay, options_.seed, options_.Step(),
                                options_.scene, options_.sceneFile};
        std::optional<ScratchDataFolder> scratch;
        // Scripted runs get a scratch data folder, made before the runtime exists.
        if (drivenBy.Scripted()) scratch.emplace();
        Window window(options_.fullscreen);
        Runtime runtime(options_.seed);
        ScriptedDrive drive(drivenBy);
        std::unique_ptr<DesktopSession> session;
        if (window.ok() && drive.Load()) session = std::make_unique<DesktopSession>(window, runtime, options_.screenshots);
        // A replay is the recording's inputs only: the player's own would make another drive.
        if (session && !options_.replay.empty()) session->SetPlayerInput(false);
        if (session && setup(runtime)) {
            TripTranscript transcript(stdout);
            // The reporter holds the transcript by reference, so the drive may report only inside
            // this block.
            drive.SetReporter([&transcript](const std::string& line) { transcript.Line(line); });
            const float dt = options_.Step();
            using Clock = std::chrono::steady_clock;
            Clock::time_point next = Clock::now();
            // Without a frame limit this runs until a break; a break in the pass with frames_ at 5
            // leaves 5, the frames completed.
            for (frames_ = 0; !options_.frames || frames_ < *options_.frames; ++frames_) {
                if (observer_) observer_(frames_);
                if (!session->HandleEvents() || runtime.QuitRequested() || drive.Stopped()) break;
                drive.BeforeFrame(dt);
                session->Frame(dt);
                drawCalls_ = session->drawCalls();
                vertices_ = session->vertices();
                transcript.Frame();
                drive.AfterFrame();
                if (!pacing_) continue;
                next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(dt));
                // Short delays are caught up, because sleeping until a past time returns at once.
                // More than 250 ms behind, the schedule restarts from now instead of rushing
                // through the backlog.
                if (next < Clock::now() - std::chrono::milliseconds(250)) next = Clock::now();
                std::this_thread::sleep_until(next);
            }
            transcript.Finish();
            code = drive.Finish();
            runtime.NotifyQuit();
            if (!session->ScreenshotsWritten()) code = 1;
        }
        // The session refers to both window and runtime, so it goes first.
        session.reset();
    }
    Log::RemoveSink(sink);
    return code;
}

}  // namespace ak
