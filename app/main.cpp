// antarkota: the game's executable. The desktop game in a window when a display is available,
// the headless run otherwise or with `--headless`.

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "app/headless/HeadlessRunner.h"

namespace {

int RunHeadless(const ak::RunOptions& o) {
    ak::HeadlessOptions options;
    if (o.dt) options.dt = *o.dt;
    options.seed = o.seed;
    options.frames = o.frames;
    options.script = o.script;
    return ak::HeadlessRunner(options).Run(ak::GameSetup(o.scene, o.sceneFile));
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<ak::RunOptions> options = ak::CommandLine::Parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        ak::CommandLine::PrintUsage(stdout);
        return 0;
    }
    if (options->frontEnd == ak::FrontEnd::Headless) return RunHeadless(*options);
    if (!ak::DesktopGame::DisplayAvailable()) {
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
    return ak::DesktopGame(*options).Run(ak::GameSetup(options->scene, options->sceneFile));
}
