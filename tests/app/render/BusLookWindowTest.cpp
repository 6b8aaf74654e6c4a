// The test town in a window (under Xvfb in CI). Each case takes two screenshots a few frames
// apart, the second with one thing switched off (or on), and compares the pictures where that
// thing is on screen: they must differ, or it was not drawn. With passengers seated, the bus is
// still drawn from its own model; from the driver's seat the dashboard and the steering wheel
// are in view (not cut by the near plane), and the side mirror shows what is behind the bus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/save/SaveStoreManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/WindowTestSupport.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 30.0f;

long FrameAfter(double seconds, float dt) { return static_cast<long>(std::ceil(seconds / dt)); }

// The bus's own renderers, not those of the people it carries.
void ShowBusModel(const VehicleController& bus, bool shown) {
    for (MeshRenderer* r : bus.gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r->gameObject().GetComponentInParent<PassengerBehaviour>()) r->SetEnabled(shown);
    }
}

void ShowParts(const VehicleController& bus, std::initializer_list<const char*> parts, bool shown) {
    for (const char* name : parts) {
        Transform* part = bus.transform().Find(name);
        ASSERT_NE(part, nullptr) << name;
        part->gameObject().GetComponent<MeshRenderer>()->SetEnabled(shown);
    }
}

struct Comparison {
    // The first picture at `seconds`, the second three frames later.
    double seconds = 1.0;
    float dt = DT;  // a scripted drive's times hold for its own step only
    const char* script = nullptr;
    // Called once the window is up (the first frame), and between the two pictures.
    std::function<void(VehicleController&)> setUp = [](VehicleController&) {};
    std::function<void(VehicleController&)> change;
    // Where on the bus to compare (its own space), and how far round it in pixels.
    Vector3 point{0.0f};
    int half = 12;
    std::size_t seated = 0;  // passengers in the bus at the first picture
};

// The largest difference of the mean colours, per channel, where `point` is on the pictures.
float Difference(Comparison& c) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ak-look-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const double times[2] = {c.seconds, c.seconds + 3 * c.dt};
    const std::string paths[2] = {(dir / "before.png").string(), (dir / "after.png").string()};
    Vector3 screen[2]{};
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    if (c.script) options.script = c.script;
    options.dt = c.dt;
    options.frames = FrameAfter(times[1], c.dt) + 2;
    for (int i = 0; i < 2; ++i) options.screenshots.push_back({times[i], paths[i]});
    DesktopGame game(options);
    game.SetPacing(false);
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        VehicleController* bus = PlayerBus::Find();
        const Camera* camera = Camera::main();
        if (!bus || !camera) return;
        if (frame == 2) c.setUp(*bus);
        if (frame == FrameAfter(times[0], c.dt) + 1) c.change(*bus);
        for (int i = 0; i < 2; ++i) {
            // Before the next frame is stepped the world is as the shot's frame drew it.
            if (frame != FrameAfter(times[i], c.dt)) continue;
            screen[i] = camera->WorldToScreenPoint(bus->transform().TransformPoint(c.point));
            if (i == 0) c.seated = bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size();
        }
    });
    EXPECT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    std::array<float, 3> mean[2]{};
    for (int i = 0; i < 2; ++i) {
        const test::Picture picture(paths[i]);
        EXPECT_GT(picture.width, 0) << paths[i];
        const int x = static_cast<int>(screen[i].x), y = picture.height - static_cast<int>(screen[i].y);
        EXPECT_TRUE(x > 0 && x < picture.width && y > 0 && y < picture.height && screen[i].z > 0.0f)
            << "the point is off the picture at " << times[i] << " s";
        mean[i] = picture.Mean(x, y, c.half);
    }
    std::filesystem::remove_all(dir);
    float difference = 0.0f;
    for (std::size_t k = 0; k < 3; ++k) difference = std::max(difference, std::abs(mean[0][k] - mean[1][k]));
    return difference;
}

bool DisplayUp() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return DesktopGame::DisplayAvailable();
}

TEST(LookWindow, TheBusIsDrawnWhilePassengersSitInIt) {
    if (!DisplayUp()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // Driving on from the stop with the passengers seated: at the game's own step the first trip
    // has them seated from 52 s, and on the way to terminal B until 88 s.
    Comparison c;
    c.seconds = 65.0;
    c.dt = 1.0f / 45.0f;
    c.script = "content/scripts/first-trip.json";
    c.change = [](VehicleController& bus) { ShowBusModel(bus, false); };
    c.point = {0, 1.6f, 0};
    const float difference = Difference(c);
    EXPECT_GT(c.seated, 0u) << "nobody sat down in the bus";
    EXPECT_GT(difference, 40.0f) << "with passengers seated the bus should be drawn";
}

void Cabin(VehicleController&) {
    Camera::main()->gameObject().GetComponent<VehicleCamera>()->SwitchView(VehicleCamera::CABIN);
}

TEST(LookWindow, FromTheDriversSeatTheSteeringWheelAndDashboardAreInView) {
    if (!DisplayUp()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Comparison c;
    c.setUp = Cabin;
    c.change = [](VehicleController& bus) { ShowParts(bus, {"Interior", "SteeringWheel"}, false); };
    c.point = {0.7f, 2.3f, 5.71f};  // the gauges, seen through the wheel
    c.half = 30;
    EXPECT_GT(Difference(c), 40.0f) << "the wheel and the dashboard should be drawn in the cabin view";
}

TEST(LookWindow, TheSideMirrorShowsWhatIsBehindTheBus) {
    if (!DisplayUp()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // A bright wall behind the bus, on the driver's side, that goes away between the pictures.
    Ref<GameObject> wall;
    Comparison c;
    c.setUp = [&wall](VehicleController& bus) {
        // The mirror is the player's option ("spion"), read when the cabin view is chosen.
        const bool spion = SaveStoreManager::Spion();
        SaveStoreManager::Spion(true);
        Cabin(bus);
        SaveStoreManager::Spion(spion);
        GameObject& o = GameObject::Create("MirrorTarget");
        o.transform().SetPosition(bus.transform().TransformPoint({4.0f, 3.0f, -14.0f}));
        o.transform().SetRotation(bus.transform().rotation());
        o.AddComponent<MeshFilter>().mesh = Mesh::Box({12, 8, 0.5f});
        auto magenta = std::make_shared<Material>("MirrorTarget");
        magenta->SetColor({1, 0, 1, 1});
        magenta->SetColor("_EmissionColor", {1, 0, 1, 1});
        o.AddComponent<MeshRenderer>().SetSharedMaterial(magenta);
        wall = o;
    };
    c.change = [&wall](VehicleController&) {
        if (GameObject* o = wall.Get()) o->SetActive(false);
    };
    c.point = {1.35f, 2.5f, 7.7f};  // the glass of the mirror on the driver's side
    c.half = 6;
    // The wall fills only part of the small glass.
    EXPECT_GT(Difference(c), 25.0f) << "the mirror should show the wall behind the bus, then the road without it";
}

}  // namespace
}  // namespace ak
