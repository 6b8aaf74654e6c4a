// crossing_shots: close-ups of the test town's railway crossing while a train goes by: the arms
// lowering, both lamp phases with the arms down, the train on the crossing and the arms rising,
// for people to look at. Not a test: it asserts nothing.
//
//   crossing_shots [--sky noon|dusk|night] [FOLDER]     (default folder: screenshots/crossing)
//
// The train is announced at once through the crossing's own SetTrain (what its detectors call
// when the bus comes); the main camera is taken off the bus and stands on the verge of the road
// south of the crossing, looking at its south post and arm with the track behind.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/road/TrainGate.h"
#include "packages/vehicle/VehicleCamera.h"
#include "tests/support/AllComponents.h"

namespace {

constexpr float DT = 1.0f / 30.0f;
const ak::Vector3 EYE{117.0f, 1.8f, 188.0f};
const ak::Vector3 LOOK_AT{114.0f, 2.2f, 197.0f};

struct Shot {
    double seconds;  // after the announcement
    const char* name;
};

// Arms down 2 s after the announcement, the train off 15 s later at 20 m/s from 160 m away.
const std::vector<Shot> SHOTS{{1.0, "arms-lowering"}, {3.0, "arms-down-lamp-a"}, {3.5, "arms-down-lamp-b"},
                              {24.0, "train-coming"}, {25.5, "train-crossing"}, {27.0, "train-leaving"},
                              {29.5, "arms-rising"}};

void StandAtTheCrossing() {
    ak::Camera* camera = ak::Camera::main();
    if (!camera) return;
    for (ak::VehicleCamera* follow : ak::test::AllOf<ak::VehicleCamera>()) follow->SetEnabled(false);
    camera->transform().SetPosition(EYE);
    camera->transform().LookAt(LOOK_AT);
}

}  // namespace

int main(int argc, char** argv) {
    std::string moment = "noon";
    std::string folder = "screenshots/crossing";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sky") == 0 && i + 1 < argc) moment = argv[++i];
        else folder = argv[i];
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!ak::DesktopGame::DisplayAvailable()) {
        std::fprintf(stderr, "crossing_shots: no display (run under xvfb-run)\n");
        return 1;
    }
    ak::RunOptions options;
    options.frontEnd = ak::FrontEnd::Desktop;
    options.scene = "TestTown";
    options.dt = DT;
    constexpr double START = 1.0;  // the town settles first
    options.frames = static_cast<long>((START + SHOTS.back().seconds) / DT) + 2;
    for (const Shot& s : SHOTS) options.screenshots.push_back({START + s.seconds, folder + "/" + s.name + "-" + moment + ".png"});
    ak::DesktopGame game(options);
    game.SetPacing(false);
    game.SetFrameObserver([&](long frame) {
        if (frame < static_cast<long>(START / DT)) return;
        StandAtTheCrossing();
        if (frame != static_cast<long>(START / DT)) return;
        for (ak::TrainGate* gate : ak::test::AllOf<ak::TrainGate>()) gate->SetTrain();
    });
    return game.Run(ak::GameSetup(options.scene, options.sceneFile).Sky(moment, false));
}
