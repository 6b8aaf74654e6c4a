// look_shots: screenshots of the test town's first trip in the chase, cabin, top and door
// views, before boarding, at the stop and with the passengers aboard, by day or (--night) by
// night, for people to look at. Not a test: it asserts nothing.
//
//   look_shots [--night] [FOLDER]     (default folder: screenshots/look)
//
// Night is made for the shot, as the day-night cycle would leave it: the scene's suns dark, a
// night ambient and sky, two head-light spots on the bus, its head lamps and the street and car
// lamps lit, and a lamp light on every street lamp model; the game itself is played unchanged.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/AllComponents.h"

namespace {

constexpr float DT = 1.0f / 30.0f;

struct Shot {
    double seconds;
    int view;
    const char* name;
};

// Times on the first trip's route script: boarding at the stop runs from about 38 s to 49 s.
const std::vector<Shot> SHOTS{
    {3, ak::VehicleCamera::CHASE, "chase-terminal"}, {20, ak::VehicleCamera::CABIN, "cabin-driving"},
    {26, ak::VehicleCamera::TOP, "top-driving"},     {42, ak::VehicleCamera::DOOR, "door-stop"},
    {44, ak::VehicleCamera::CHASE, "chase-stop"},    {56, ak::VehicleCamera::CHASE, "chase-aboard"},
    {60, ak::VehicleCamera::CABIN, "cabin-aboard"},  {64, ak::VehicleCamera::TOP, "top-aboard"},
};

ak::Light& AddLight(ak::Transform& parent, const ak::Vector3& at, ak::LightType type, float range, const ak::Color& c) {
    ak::GameObject& o = ak::GameObject::Create("ShotLight", parent);
    o.transform().SetLocalPosition(at);
    ak::Light& l = o.AddComponent<ak::Light>();
    l.type = type;
    l.range = range;
    l.color = c;
    l.intensity = 1.6f;
    return l;
}

void MakeNight() {
    for (ak::Light* l : ak::test::AllOf<ak::Light>()) {
        if (l->type == ak::LightType::Directional) l->intensity = 0.0f;
    }
    ak::RenderSettings& settings = ak::RenderSettings::Current();
    settings.ambientLight = {0.06f, 0.07f, 0.12f, 1.0f};
    if (settings.skybox) settings.skybox->SetFloat("_Blend", 1.0f);
    if (const ak::VehicleController* bus = ak::PlayerBus::Find()) {
        for (float x : {-0.8f, 0.8f}) {
            ak::Light& head = AddLight(bus->transform(), {x, 1.0f, 6.6f}, ak::LightType::Spot, 40.0f, {1, 0.95f, 0.85f, 1});
            head.spotAngle = 50.0f;
            head.transform().SetLocalEulerAngles({8, 0, 0});
        }
    }
    // What the game's lamp switches would do by night: the street lamps and the cars' lamps lit,
    // the bus's head lamps on their lit half.
    for (const char* lamp : {"StreetLampGlow", "LampHead", "LampTail"}) {
        if (std::shared_ptr<ak::Material> m = ak::MaterialLibrary::Current().Find(lamp)) m->SetFloat("_Lit", 1.0f);
    }
    if (std::shared_ptr<ak::Material> m = ak::MaterialLibrary::Current().Find("BusLamp")) m->SetMainTextureOffset({0, 0.56f});
    for (ak::MeshFilter* f : ak::test::AllOf<ak::MeshFilter>()) {
        if (f->mesh.name() == "StreetLamp") AddLight(f->transform(), {0, 6.5f, 0}, ak::LightType::Point, 18.0f, {1, 0.85f, 0.6f, 1});
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool night = false;
    std::string folder = "screenshots/look";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--night") == 0) night = true;
        else folder = argv[i];
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!ak::DesktopGame::DisplayAvailable()) {
        std::fprintf(stderr, "look_shots: no display (run under xvfb-run)\n");
        return 1;
    }
    ak::RunOptions options;
    options.frontEnd = ak::FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = "content/scripts/first-trip.json";
    options.dt = DT;
    options.frames = static_cast<long>(SHOTS.back().seconds / DT) + 2;
    for (const Shot& s : SHOTS) {
        options.screenshots.push_back({s.seconds, folder + "/" + s.name + (night ? "-night" : "-day") + ".png"});
    }
    ak::DesktopGame game(options);
    game.SetPacing(false);
    game.SetFrameObserver([&](long frame) {
        if (frame == 1 && night) MakeNight();
        ak::VehicleCamera* camera = ak::test::AllOf<ak::VehicleCamera>().empty() ? nullptr : ak::test::AllOf<ak::VehicleCamera>().front();
        if (!camera) return;
        // Half a second before each shot, so the view has settled.
        for (const Shot& s : SHOTS) {
            if (frame == static_cast<long>((s.seconds - 0.5) / DT)) camera->SwitchView(s.view);
        }
    });
    return game.Run(ak::GameSetup(options.scene, options.sceneFile));
}
