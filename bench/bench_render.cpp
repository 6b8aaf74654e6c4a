// bench_render: frames per second of the desktop game drawing a generated city block round the
// test town's roads (or, without the test town, the bus road) at 1280×720, in whatever OpenGL
// the display gives (Mesa's llvmpipe under Xvfb): more than 2,000 static objects (buildings,
// trees, street lamps, pavements, lane marks) and 30 traffic cars driving the lanes with physics
// and AI. The block uses the model kit's meshes and materials when they are built, primitives
// otherwise. The whole frame is timed: events, game step, scene and interface drawing, buffer
// swap; no pacing. Without a display it runs itself under xvfb-run.
// Last line: figure: fps=<x> draw-calls=<y>
//
// --night: the scene's suns off, night ambient and sky, the street lamps lit (each a point light).
// --shot PATH: also a screenshot of the first measured frame, to see what is measured.
// --weather: the game's own sky instead: the test town's day-night cycle started at night and a
// storm at once (as `antarkota --sky night --storm`), the block's lamps lit as the town's are;
// the warm-up lasts until the rain falls, so the measured frames have rain, lit lamps and
// thunder.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

#include "app/GameSetup.h"
#include "app/headless/ScratchDataFolder.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/ContentFolder.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"

namespace {

constexpr int CARS = 30;
constexpr long WARM_UP = 120;
constexpr long MEASURED = 600;
// A storm at night clouds over for about 7.4 s before the rain; 12 s lets it fall a while.
constexpr long WEATHER_WARM_UP = 720;
constexpr float SLOT = 4.5f;  // metres between objects along a road side

// One kind of roadside object: the model kit's mesh and materials when built, else a primitive
// in a plain colour.
struct Kind {
    const char* model;
    std::vector<const char*> materials;
    ak::Mesh fallback;
    ak::Color color;
    float fallbackLift;  // the primitive's centre above the ground
};

const Kind SHOPHOUSE{"ShophouseRow", {"ShopFront", "WallCream", "RoofTiles", "MetalDark"}, ak::Mesh::Box({4.5f, 7, 8}), {0.85f, 0.78f, 0.62f, 1}, 3.5f};
const Kind HOUSE{"HouseTiled", {"HouseWall", "RoofTiles", "Wood"}, ak::Mesh::Box({4.5f, 5, 6}), {0.9f, 0.85f, 0.75f, 1}, 2.5f};
const Kind TOWER{"OfficeTower", {"OfficeGlass", "Concrete"}, ak::Mesh::Box({4.5f, 24, 10}), {0.55f, 0.65f, 0.75f, 1}, 12.0f};
const Kind TREE{"TreeRound", {"Bark", "Leaves"}, ak::Mesh::Sphere(3.0f), {0.2f, 0.5f, 0.2f, 1}, 3.5f};
const Kind PALM{"PalmTree", {"Bark", "PalmLeaves"}, ak::Mesh::Cylinder(0.4f, 7.0f), {0.45f, 0.35f, 0.2f, 1}, 3.5f};
const Kind LAMP{"StreetLamp", {"MetalGrey", "StreetLampGlow"}, ak::Mesh::Cylinder(0.2f, 7.0f), {0.5f, 0.5f, 0.5f, 1}, 3.5f};
const Kind PAVEMENT{"Sidewalk", {"Paving", "Kerb"}, ak::Mesh::Box({3, 0.2f, SLOT}), {0.7f, 0.7f, 0.68f, 1}, 0.1f};
const Kind LANE_MARK{"", {}, ak::Mesh::Box({0.15f, 0.02f, 2.5f}), {0.95f, 0.95f, 0.9f, 1}, 0.03f};

struct Placed {
    int statics = 0;
    std::vector<ak::Light*> lamps;
};

std::shared_ptr<ak::Material> Plain(const ak::Color& c) {
    auto m = std::make_shared<ak::Material>("BenchPlain");
    m->SetColor(c);
    return m;
}

ak::GameObject& Place(const Kind& kind, const ak::Vector3& at, float yaw, Placed& placed) {
    ak::GameObject& o = ak::GameObject::Create(kind.model[0] ? kind.model : "LaneMark");
    o.SetStatic(true);
    o.transform().SetEulerAngles({0, yaw, 0});
    std::optional<ak::Mesh> model = kind.model[0] ? ak::MeshLibrary::Current().Find(kind.model) : std::nullopt;
    ak::MeshRenderer* renderer = nullptr;
    if (model && ak::MeshLibrary::Current().Data(kind.model)) {
        o.transform().SetPosition(at);
        o.AddComponent<ak::MeshFilter>().mesh = *model;
        renderer = &o.AddComponent<ak::MeshRenderer>();
        for (const char* name : kind.materials) renderer->sharedMaterials.push_back(ak::MaterialLibrary::Current().Find(name));
    } else {
        // One shared material per kind, so the stand-in block batches as the real one does.
        static std::map<const Kind*, std::shared_ptr<ak::Material>> plain;
        if (!plain[&kind]) plain[&kind] = Plain(kind.color);
        o.transform().SetPosition(at + ak::Vector3(0, kind.fallbackLift, 0));
        o.AddComponent<ak::MeshFilter>().mesh = kind.fallback;
        renderer = &o.AddComponent<ak::MeshRenderer>();
        renderer->SetSharedMaterial(plain[&kind]);
    }
    ++placed.statics;
    return o;
}

// Both sides of one straight road from `a` to `b` (on the ground, 10 m wide): pavements, lane
// marks, trees, lamps, then a row of buildings.
void LineRoad(const ak::Vector3& a, const ak::Vector3& b, Placed& placed) {
    const ak::Vector3 along = glm::normalize(b - a);
    const ak::Vector3 side(along.z, 0, -along.x);
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    const int slots = static_cast<int>(glm::length(b - a) / SLOT);
    const Kind* buildings[] = {&SHOPHOUSE, &SHOPHOUSE, &HOUSE, &SHOPHOUSE, &HOUSE, &TOWER};
    for (int i = 1; i < slots; ++i) {
        const ak::Vector3 p = a + along * (SLOT * static_cast<float>(i));
        if (i % 2 == 0) Place(LANE_MARK, p, yaw, placed);
        for (float s : {-1.0f, 1.0f}) {
            Place(PAVEMENT, p + side * (s * 6.5f), yaw, placed);
            Place(i % 3 ? TREE : PALM, p + side * (s * 7.5f) + along * 2.0f, yaw, placed);
            Place(*buildings[(i + (s > 0 ? 3 : 0)) % 6], p + side * (s * 11.5f), yaw + (s > 0 ? 90.0f : -90.0f), placed);
            if (i % 4 == 0) {
                ak::GameObject& lamp = Place(LAMP, p + side * (s * 5.6f), yaw + (s > 0 ? -90.0f : 90.0f), placed);
                ak::GameObject& bulb = ak::GameObject::Create("LampLight", lamp.transform());
                bulb.transform().SetLocalPosition({0, 6.5f, 0});
                ak::Light& light = bulb.AddComponent<ak::Light>();
                light.color = {1.0f, 0.85f, 0.6f, 1.0f};
                light.range = 16.0f;
                light.intensity = 0.0f;  // lit by night only, as the game's lamps are
                placed.lamps.push_back(&light);
            }
        }
    }
}

// The test town's ring of roads: west x = 0, east x = 120, south z = 0, north z = 600.
Placed CityBlock() {
    Placed placed;
    LineRoad({0, 0, 10}, {0, 0, 590}, placed);
    LineRoad({120, 0, 590}, {120, 0, 10}, placed);
    LineRoad({10, 0, 600}, {110, 0, 600}, placed);
    LineRoad({110, 0, 0}, {10, 0, 0}, placed);
    return placed;
}

template <class T>
std::vector<T*> AllOf() {
    std::vector<T*> out;
    for (ak::Scene* scene : ak::Runtime::Current().Scenes()) {
        for (ak::GameObject* root : scene->rootObjects()) {
            for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
        }
    }
    return out;
}

// Traffic from the scene's own car templates, spread over the lanes, driving by their AI.
int AddTraffic() {
    std::vector<ak::Waypoint*> spots = AllOf<ak::Waypoint>();
    std::erase_if(spots, [](const ak::Waypoint* w) { return w->nextTargets.empty(); });
    if (spots.empty()) return 0;
    int cars = 0;
    for (int i = 0; i < CARS; ++i) {
        ak::AIWheelDrive* car = ak::AIManager::GetAI(false);
        if (!car) break;
        car->PlaceOn(*spots[(static_cast<std::size_t>(i) * 7919u) % spots.size()]);
        ++cars;
    }
    return cars;
}

void LightLamps(const Placed& placed) {
    for (ak::Light* l : placed.lamps) l->intensity = 1.5f;
    for (const char* lamp : {"StreetLampGlow", "LampHead", "LampTail"}) {
        if (std::shared_ptr<ak::Material> m = ak::MaterialLibrary::Current().Find(lamp)) m->SetFloat("_Lit", 1.0f);
    }
}

void Night(const Placed& placed) {
    for (ak::Light* l : AllOf<ak::Light>()) {
        if (l->type == ak::LightType::Directional) l->intensity = 0.0f;
    }
    ak::RenderSettings& settings = ak::RenderSettings::Current();
    settings.ambientLight = {0.05f, 0.06f, 0.1f, 1.0f};
    if (settings.skybox) settings.skybox->SetFloat("_Blend", 1.0f);
    LightLamps(placed);
}

// A scene may leave its camera off for headless runs; the benchmark measures drawing, so it
// switches on the first object tagged MainCamera when no camera is enabled.
void EnsureCamera() {
    if (ak::Camera::main()) return;
    for (ak::Scene* scene : ak::Runtime::Current().Scenes()) {
        for (ak::GameObject* root : scene->rootObjects()) {
            if (root->CompareTag(ak::Camera::MAIN_CAMERA_TAG)) {
                root->SetActive(true);
                return;
            }
        }
    }
}

bool RunUnderXvfb(int argc, char** argv) {
    if (std::getenv("DISPLAY") || std::getenv("AK_BENCH_UNDER_XVFB")) return false;
    setenv("AK_BENCH_UNDER_XVFB", "1", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                            const_cast<char*>("-screen 0 1280x720x24")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    return false;  // no xvfb-run: fall through and report no display
}

}  // namespace

int main(int argc, char** argv) {
    RunUnderXvfb(argc, argv);
    bool night = false, weather = false;
    const char* shot = nullptr;
    for (int i = 1; i < argc; ++i) {
        night = night || std::strcmp(argv[i], "--night") == 0;
        weather = weather || std::strcmp(argv[i], "--weather") == 0;
        if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = argv[++i];
    }
    const long warmUp = weather ? WEATHER_WARM_UP : WARM_UP;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    if (!ak::DesktopGame::DisplayAvailable()) {
        std::printf("bench_render: no display\nfigure: fps=0 draw-calls=0\n");
        return 1;
    }
    const bool town = std::filesystem::exists(ak::ContentFolder::Path("scenes/TestTown.json"));
    ak::RunOptions options;
    options.frontEnd = ak::FrontEnd::Desktop;
    options.scene = town ? "TestTown" : "BusRoad";
    options.frames = warmUp + MEASURED;
    options.dt = 1.0f / 60.0f;
    if (shot) options.screenshots.push_back({static_cast<double>(warmUp) / 60.0, shot});
    ak::DesktopGame game(options);
    game.SetPacing(false);
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    Placed placed;
    int cars = 0;
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) {
            EnsureCamera();
            placed = CityBlock();
            cars = AddTraffic();
            if (night) Night(placed);
            if (weather) LightLamps(placed);
        }
        if (frame == warmUp) start = Clock::now();
    });
    ak::GameSetup setup(options.scene, {});
    if (weather) setup.Sky("night", true);
    // The storm saves high graphics as the options do: into a throwaway folder, not the player's.
    std::optional<ak::ScratchDataFolder> scratch;
    if (weather) scratch.emplace();
    if (game.Run(setup) != 0) return 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double fps = static_cast<double>(game.frames() - warmUp) / seconds;
    std::printf("bench_render: %s%s%s, %d static objects, %d cars, 1280x720, %ld frames in %.2f s\n", options.scene.c_str(),
                night ? " by night" : "", weather ? " in a night storm" : "", placed.statics, cars, game.frames() - warmUp,
                seconds);
    std::printf("bench_render: %ld vertices drawn in the last frame (surfaces, shadows, mirror)\n", game.vertices());
    std::printf("figure: fps=%.0f draw-calls=%d\n", fps, game.drawCalls());
    return 0;
}
