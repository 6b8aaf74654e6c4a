// controls_shots: screenshots of the bus's lights and effects at night in the test town, for
// people to look at. Not a test: it asserts nothing.
//
//   controls_shots [FOLDER]     (default folder: screenshots/controls)
//
// The player's keys do the work, as in a drive: L head lights (low, then high beam), B hazard
// lights, G the strobe bar (pattern 0, bought and chosen in the save file first), V wipers.
// The game starts at night (the day-night cycle's "night", as --sky night starts it), so the sky
// and the street lamps are the game's own as well as the bus's lights.
// "front" shots hold the camera in front of the bus; the others are the chase camera's views.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/AllComponents.h"

namespace {

constexpr float DT = 1.0f / 30.0f;

enum class View { Chase, Front, Top, Cabin };

struct Shot {
    double seconds;
    View view;
    const char* name;
};

struct Press {
    double seconds;
    ak::KeyCode key;
};

// The indicators blink at 0.8 s a pass, lit for its first half: the shots fall early in a pass
// but for "-2", which catches the dark half.
const std::vector<Press> PRESSES{{0.3, ak::KeyCode::V}, {0.5, ak::KeyCode::L}, {0.8, ak::KeyCode::B},
                                 {1.1, ak::KeyCode::G}, {5.2, ak::KeyCode::L}};
const std::vector<Shot> SHOTS{{2.5, View::Chase, "chase-hazard-strobe"}, {3.3, View::Front, "front-low-beam"},
                              {3.7, View::Front, "front-low-beam-2"},     {4.1, View::Top, "top"},
                              {4.9, View::Cabin, "cabin-wipers"},         {5.7, View::Front, "front-high-beam"}};

void BuyStrobe() {
    ak::SaveFile::Default().Save(true, std::string(ak::SaveStoreManager::UNLOCKED_STROBO) + "0");
    ak::SaveStoreManager::USED_STROBO(0);
}

// The camera held 16 m ahead of the bus, a little above its roof, looking back at it.
void HoldInFront(ak::VehicleCamera& camera) {
    const ak::VehicleController* bus = ak::PlayerBus::Find();
    if (!bus) return;
    camera.SetEnabled(false);
    const ak::Transform& t = bus->transform();
    const ak::Vector3 eye = t.TransformPoint({6.0f, 3.2f, 20.0f});
    camera.transform().SetPosition(eye);
    camera.transform().LookAt(t.TransformPoint({0.0f, 1.6f, 4.0f}));
}

void Aim(ak::VehicleCamera& camera, View view) {
    camera.SetEnabled(true);
    // Through the top view, as the camera button goes round, so the flares are out again after
    // the cabin view hid them.
    if (view != View::Cabin) camera.SwitchView(ak::VehicleCamera::TOP);
    if (view == View::Front) return HoldInFront(camera);
    camera.SwitchView(view == View::Top ? ak::VehicleCamera::TOP
                      : view == View::Cabin ? ak::VehicleCamera::CABIN
                                            : ak::VehicleCamera::CHASE);
}

long FrameAt(double seconds) { return static_cast<long>(seconds / DT); }

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "screenshots/controls";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!ak::DesktopGame::DisplayAvailable()) {
        std::fprintf(stderr, "controls_shots: no display (run under xvfb-run)\n");
        return 1;
    }
    ak::RunOptions options;
    options.frontEnd = ak::FrontEnd::Desktop;
    options.scene = "TestTown";
    options.dt = DT;
    options.frames = FrameAt(SHOTS.back().seconds) + 2;
    for (const Shot& s : SHOTS) options.screenshots.push_back({s.seconds, folder + "/" + s.name + ".png"});
    ak::DesktopGame game(options);
    game.SetPacing(false);
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) BuyStrobe();
        for (const Press& p : PRESSES) {
            if (frame == FrameAt(p.seconds)) ak::Input::State().PressKey(p.key);
            if (frame == FrameAt(p.seconds) + 1) ak::Input::State().ReleaseKey(p.key);
        }
        const std::vector<ak::VehicleCamera*> cameras = ak::test::AllOf<ak::VehicleCamera>();
        if (cameras.empty()) return;
        for (const Shot& s : SHOTS) {
            if (frame == FrameAt(s.seconds - 0.25)) Aim(*cameras.front(), s.view);
        }
    });
    return game.Run(ak::GameSetup(options.scene, options.sceneFile).Sky("night", false));
}
