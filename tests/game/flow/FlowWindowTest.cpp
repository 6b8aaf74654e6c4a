// The scripted flow in a real window (under Xvfb in CI): from the agreement through the lobby into
// the test city, one trip, and back to the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ContentFolder.h"
#include "game/core/GameManager.h"
#include "tests/app/desktop/WindowTestSupport.h"
#include "tests/game/GameFixture.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

std::size_t ObjectsIn(const Transform& t) {
    std::size_t n = 1;
    for (const Transform* child : t.children()) n += ObjectsIn(*child);
    return n;
}

TEST(FlowWindow, FromTheAgreementToTheEndOfATripAndBackToTheLobby) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    TempDataFolder data;
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.script = ContentFolder::Path("scripts/full-flow.json");
    options.dt = 1.0f / 30.0f;
    options.frames = 30 * 200;
    DesktopGame game(options);
    game.SetPacing(false);
    std::vector<std::string> loads;
    std::vector<std::size_t> lobby;  // objects in the scenes at each lobby
    int tripsEnded = 0;
    const EventToken ended = GameManager::OnTripEnd.Add([&] { ++tripsEnded; });
    const EventToken loaded = SceneManager::OnSceneLoaded.Add([&](Scene& scene) { loads.push_back(scene.name()); });
    bool inLobby = false;
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        // Once the splash that brought the lobby has gone.
        const bool now = Runtime::Current().FindScene("Home") && !Runtime::Current().FindScene("Splash");
        if (now && !inLobby) {
            std::size_t n = 0;
            for (const GameObject* root : test::LoadedRoots()) n += ObjectsIn(root->transform());
            lobby.push_back(n);
        }
        inLobby = now;
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    GameManager::OnTripEnd.Remove(ended);
    SceneManager::OnSceneLoaded.Remove(loaded);
    EXPECT_EQ(loads, (std::vector<std::string>{"Agreement", "Splash", "Home", "Loading", "Essential", "TestTown",
                                               "Splash", "Home"}));
    EXPECT_EQ(tripsEnded, 1);
    ASSERT_EQ(lobby.size(), 2u);
    EXPECT_EQ(lobby[1], lobby[0]);
}

}  // namespace
}  // namespace ak
