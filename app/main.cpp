// antarkota: the game's executable. The desktop game in a window when a display is available,
// the headless run otherwise or with `--headless`.

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/core/Log.h"

namespace {

// Seed and step are handed over twice, to the runner and to the drive setup, and both copies must
// come from the same options.
int RunHeadless(const ak::RunOptions& o) {
    ak::HeadlessOptions options;
    options.dt = o.Step();
    options.seed = o.seed;
    options.frames = o.frames;
    options.drive = ak::DriveSetup{o.script, o.record, o.replay, o.seed, o.Step(), o.scene, o.sceneFile};
    return ak::HeadlessRunner(options).Run(ak::GameSetup(o.scene, o.sceneFile).Sky(o.sky, o.storm));
}

// A replay runs with the seed, step and scene of its recording, and for its frames.
bool TakeReplaySettings(ak::RunOptions& o) {
    if (o.replay.empty()) return true;
    // Stderr is a log sink only while the recording is read, so messages from that step show; it
    // is removed before the result is checked, on failure too.
    const int sink = ak::Log::AddSink(ak::Log::StderrSink());
    const std::optional<ak::DriveRecording> rec = ak::ScriptedDrive::Settings(o.replay);
    ak::Log::RemoveSink(sink);
    if (!rec) return false;
    o.seed = rec->seed;
    o.dt = rec->step;
    o.scene = rec->scene;
    o.sceneFile = rec->sceneFile;
    // Overrides any frame count given on the command line.
    o.frames = static_cast<long>(rec->frames.size());
    return true;
}

}  // namespace

// Exits with 2 for options that do not parse or a display that is required but absent, 1 for a
// replay whose settings cannot be read, and otherwise with the chosen front end's result.
int main(int argc, char** argv) {
    std::optional<ak::RunOptions> options = ak::CommandLine::Parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        ak::CommandLine::PrintUsage(stdout);
        return 0;
    }
    // Has to come before either front end is built, since both take the scene from these options.
    if (!TakeReplaySettings(*options)) return 1;
    if (options->frontEnd == ak::FrontEnd::Headless) return RunHeadless(*options);
    if (!ak::DesktopGame::DisplayAvailable()) {
        // An explicit desktop choice or a screenshot request fails without a display; only a run
        // with neither falls back to headless.
        if (options->frontEnd == ak::FrontEnd::Desktop) {
            std::fprintf(stderr, "antarkota: --desktop, but no display is available\n");
            return 2;
        }
        if (!options->screenshots.empty()) {
            std::fprintf(stderr, "antarkota: no display for the window, and screenshots need one\n");
            return 2;
        }
        std::fprintf(stderr, "antarkota: no display available; running headless\n");
        return RunHeadless(*options);
    }
    std::fprintf(stderr, "antarkota: running the desktop game in a window\n");
    return ak::DesktopGame(*options).Run(ak::GameSetup(options->scene, options->sceneFile).Sky(options->sky, options->storm));
}
