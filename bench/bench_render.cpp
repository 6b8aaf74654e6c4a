// bench_render: frames per second of the desktop game drawing the test town (or, until it
// exists, the bus road) with 20 cars at 1280×720, in whatever OpenGL the display gives
// (Mesa's llvmpipe under Xvfb). The whole frame is timed: events, game step, scene and
// interface drawing, buffer swap; no pacing. Without a display it runs itself under xvfb-run.
// Last line: figure: fps=<x>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/ContentFolder.h"

namespace {

constexpr int CARS = 20;
constexpr long WARM_UP = 60;
constexpr long MEASURED = 600;

// A car to draw: body and cabin boxes and four wheels, on the road ahead of the bus.
void AddCar(int index) {
    ak::GameObject& car = ak::GameObject::Create("BenchCar");
    car.transform().SetPosition(ak::Vector3(index % 2 ? 3.5f : -3.5f, 0.0f, 25.0f + 12.0f * static_cast<float>(index)));
    const auto part = [&](const char* name, const ak::Mesh& mesh, const ak::Vector3& at) {
        ak::GameObject& p = ak::GameObject::Create(name, car.transform());
        p.transform().SetLocalPosition(at);
        p.AddComponent<ak::MeshFilter>().mesh = mesh;
        p.AddComponent<ak::MeshRenderer>();
    };
    part("Body", ak::Mesh::Box({1.8f, 0.9f, 4.4f}), {0.0f, 0.75f, 0.0f});
    part("Cabin", ak::Mesh::Box({1.6f, 0.7f, 2.2f}), {0.0f, 1.5f, -0.3f});
    for (int w = 0; w < 4; ++w) {
        part("Wheel", ak::Mesh::Cylinder(0.6f, 0.25f), {w % 2 ? 0.85f : -0.85f, 0.3f, w < 2 ? 1.4f : -1.4f});
    }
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

bool RunUnderXvfb(char** argv) {
    if (std::getenv("DISPLAY") || std::getenv("AK_BENCH_UNDER_XVFB")) return false;
    setenv("AK_BENCH_UNDER_XVFB", "1", 1);
    execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x720x24", argv[0], static_cast<char*>(nullptr));
    return false;  // no xvfb-run: fall through and report no display
}

}  // namespace

int main(int, char** argv) {
    RunUnderXvfb(argv);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    if (!ak::DesktopGame::DisplayAvailable()) {
        std::printf("bench_render: no display\nfigure: fps=0\n");
        return 1;
    }
    const bool town = std::filesystem::exists(ak::ContentFolder::Path("scenes/TestTown.json"));
    ak::RunOptions options;
    options.frontEnd = ak::FrontEnd::Desktop;
    options.scene = town ? "TestTown" : "BusRoad";
    options.frames = WARM_UP + MEASURED;
    options.dt = 1.0f / 60.0f;
    ak::DesktopGame game(options);
    game.SetPacing(false);
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) {
            EnsureCamera();
            for (int i = 0; i < CARS; ++i) AddCar(i);
        }
        if (frame == WARM_UP) start = Clock::now();
    });
    const ak::GameSetup setup(options.scene, {});
    if (game.Run(setup) != 0) return 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double fps = static_cast<double>(game.frames() - WARM_UP) / seconds;
    std::printf("bench_render: %s, %d cars, 1280x720, %ld frames in %.2f s\n", options.scene.c_str(), CARS,
                game.frames() - WARM_UP, seconds);
    std::printf("figure: fps=%.0f\n", fps);
    return 0;
}
