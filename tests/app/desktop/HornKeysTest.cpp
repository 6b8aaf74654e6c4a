// In the test town the horn keys press the HUD's horn buttons, which sound the bus's horns: one
// press, one horn, and for the telolet horns one call to OnTelolet's listeners.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/BusControls.h"
#include "app/script/ScriptFile.h"
#include "tests/app/desktop/KeyScript.h"
#include "app/ui/InterfaceActions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

namespace ak {
namespace {

using Kind = RecordingAudioBackend::Kind;
constexpr float DT = 1.0f / 45.0f;

// GameFixture supplies the runtime `rt` and the recording backend `sound`; this fixture adds a
// listener that counts telolet calls.
struct HornKeys : test::GameFixture, testing::Test {
    int telolets = 0;
    EventToken token = 0;

    void SetUp() override {
        // The choices are saved before the scene loads. They count from 0 while the item names
        // count from 1, so 3 sounds Klakson-4 and 6 sounds Telolet-7.
        SaveStoreManager::Klakson(3);
        SaveStoreManager::TeloletB(6);
        RegisterGameTypes();
        ASSERT_TRUE(SceneManager::LoadScene("TestTown"));
        GameObject::Create("Controls").AddComponent<BusControls>();
        token = BusElementAssistant::OnTelolet.Add([this] { ++telolets; });
        Run("", 0.2f);
    }
    // OnTelolet is static and outlives the fixture, and the listener captures `this`, so it must
    // be removed before the fixture goes.
    void TearDown() override { BusElementAssistant::OnTelolet.Remove(token); }
    void Run(const std::string& lines, float seconds) { test::FeedKeys(rt, lines, seconds, DT); }
    // The key goes down in the third frame and up in the fifth, so a horn that sounded on every
    // held frame would be counted more than once.
    void Tap(const std::string& key) { Run("0.05 key down " + key + "\n0.1 key up " + key + "\n", 0.15f); }
    int Started(const std::string& item) const { return sound->Count(Kind::Start, item); }
};

TEST_F(HornKeys, EachKeyPressSoundsItsHornOnce) {
    Tap("H");
    EXPECT_EQ(Started("Klakson-4"), 1);
    // The ordinary horn must not reach OnTelolet's listeners; only T and Y raise the count.
    EXPECT_EQ(telolets, 0);
    Tap("T");
    EXPECT_EQ(Started("Telolet-1"), 1);
    EXPECT_EQ(telolets, 1);
    Tap("Y");
    EXPECT_EQ(Started("Telolet-7"), 1);
    EXPECT_EQ(telolets, 2);
}

TEST_F(HornKeys, AFingerOnTheHornButtonsSoundsThemOnce) {
    GameObject& hud = UIManager::Instance.Get()->gameObject();
    for (const char* name : {"HornButton", "Telolet1Button", "Telolet2Button"}) {
        GameObject* button = nullptr;
        for (Button* b : hud.GetComponentsInChildren<Button>()) {
            if (b->gameObject().name() == name) button = &b->gameObject();
        }
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->activeInHierarchy()) << name << " shows while driving";
        // No frame runs between these presses and the counts below, so each sound has to start
        // within Press itself.
        EXPECT_TRUE(InterfaceActions::Press(*button)) << name;
    }
    EXPECT_EQ(Started("Klakson-4"), 1);
    EXPECT_EQ(Started("Telolet-1"), 1);
    EXPECT_EQ(Started("Telolet-7"), 1);
    // Three buttons but two calls: the ordinary horn adds none.
    EXPECT_EQ(telolets, 2);
}

}  // namespace
}  // namespace ak
