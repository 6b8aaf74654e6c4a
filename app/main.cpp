// antarkota: the game's executable. `--headless` runs without a window or sound.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/HelloScene.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: antarkota --headless [--scene NAME | --scene-file PATH] [--frames N] [--dt SECONDS]\n"
                 "                            [--seed N]\n"
                 "  --headless         run without a window or sound device\n"
                 "  --scene NAME       load content/scenes/NAME.json (default: the built-in hello scene)\n"
                 "  --scene-file PATH  load the scene file at PATH\n"
                 "  --frames N         run N frames (default: until the game quits)\n"
                 "  --dt S             fixed frame time in seconds (default 1/45)\n"
                 "  --seed N           seed of the random generator\n");
}

bool ParseNumber(std::string_view text, double& out) {
    const std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}

// The world the run starts with: the named scene, the scene file, or the built-in hello scene.
std::function<bool(ak::Runtime&)> Setup(const std::string& scene, const std::string& sceneFile) {
    if (scene.empty() && sceneFile.empty()) return ak::HelloScene::Build;
    return [scene, sceneFile](ak::Runtime&) {
        ak::HelloScene::RegisterTypes();
        ak::RegisterGameTypes();
        const ak::Scene* loaded =
            sceneFile.empty() ? ak::SceneManager::LoadScene(scene) : ak::SceneManager::LoadSceneFile(sceneFile);
        return loaded != nullptr;
    };
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    ak::HeadlessOptions options;
    std::string scene;
    std::string sceneFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0.0;
        if (arg == "--headless") {
            headless = true;
        } else if ((arg == "--frames" || arg == "--dt" || arg == "--seed") && hasValue &&
                   ParseNumber(argv[i + 1], value) && value >= 0.0) {
            ++i;
            if (arg == "--frames") options.frames = static_cast<long>(value);
            if (arg == "--dt") options.dt = static_cast<float>(value);
            if (arg == "--seed") options.seed = static_cast<std::uint32_t>(value);
        } else if ((arg == "--scene" || arg == "--scene-file") && hasValue && scene.empty() && sceneFile.empty()) {
            (arg == "--scene" ? scene : sceneFile) = argv[++i];
        } else {
            std::fprintf(stderr, "antarkota: unknown or incomplete argument '%s'\n", argv[i]);
            PrintUsage();
            return 2;
        }
    }
    if (!headless) {
        std::fprintf(stderr, "antarkota: the desktop front end is not built yet; run with --headless\n");
        PrintUsage();
        return 2;
    }
    return ak::HeadlessRunner(options).Run(Setup(scene, sceneFile));
}
