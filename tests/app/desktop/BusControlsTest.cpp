// The player's keys, fed as a script would feed them, reach the bus: camera views, pause, and
// operations the bus declares by name (a stand-in component plays the part of a later one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/controls/BusControls.h"
#include "app/script/ScriptFile.h"
#include "tests/app/desktop/KeyScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/infra/GameTypes.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToggleSprite.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

class HornProbe : public Component {
public:
    int horns = 0;
    // The name given here is the one the H key looks for, so adding this component to the bus is
    // enough to make the key work.
    static void Describe(TypeInfo<HornProbe>& t) { t.Operation("KlaksonOn", &HornProbe::KlaksonOn); }
    void KlaksonOn() { ++horns; }
};

namespace {

constexpr float DT = 1.0f / 45.0f;

class BusControlsTest : public testing::Test {
protected:
    void SetUp() override {
        // The types are registered before the scene loads, since the scene file names its
        // components.
        RegisterGameTypes();
        ASSERT_TRUE(SceneManager::LoadScene("VehicleYard"));
        GameObject::Create("Controls").AddComponent<BusControls>();
    }

    // Each call feeds a new script, so the times in `lines` count from the start of that call, not
    // from the start of the test.
    void Run(const std::string& lines, float seconds) { test::FeedKeys(rt, lines, seconds, DT); }

    VehicleController& Bus() { return *Find<VehicleController>(); }
    template <class T>
    T* Find() {
        // Takes the first match, going through the root objects in order; null when no root has
        // one. Bus() dereferences the result unchecked, so it needs a scene with a
        // VehicleController.
        for (GameObject* root : rt.ActiveScene().rootObjects()) {
            if (T* c = root->GetComponentInChildren<T>()) return c;
        }
        return nullptr;
    }

    Runtime rt;
};

TEST_F(BusControlsTest, CameraKeysSwitchViews) {
    Run("0.1 key down C\n0.2 key up C\n", 0.3f);
    EXPECT_EQ(Find<VehicleCamera>()->currentView(), VehicleCamera::CABIN);
    Run("0.1 key down Alpha3\n0.2 key up Alpha3\n", 0.3f);
    EXPECT_EQ(Find<VehicleCamera>()->currentView(), VehicleCamera::TOP);
}

TEST_F(BusControlsTest, PauseStopsGameTimeAndResumes) {
    Run("0.1 key down P\n0.2 key up P\n", 0.3f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const float before = Time::ElapsedTime();
    // Half a second of frames still ticks here. Game time must not move at all, hence the exact
    // comparison with `before`.
    Run("", 0.5f);
    EXPECT_EQ(Time::ElapsedTime(), before);
    // The script advances by the frame's own step and not by game time, so the second P still
    // arrives while the time scale is 0.
    Run("0.1 key down P\n0.2 key up P\n", 0.3f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_GT(Time::ElapsedTime(), before);
}

TEST_F(BusControlsTest, NamedOperationsWaitForTheBusToDeclareThem) {
    LogCapture log;
    // Two presses, but the message may be logged only once. Neither press is kept for later: the
    // probe added below counts 1 horn, from the single press that follows it.
    Run("0.1 key down H\n0.2 key up H\n0.3 key down H\n0.4 key up H\n", 0.5f);
    EXPECT_EQ(log.Count("waits for the bus to declare the operation KlaksonOn"), 1);
    HornProbe& probe = Bus().gameObject().AddComponent<HornProbe>();
    Run("0.1 key down H\n0.2 key up H\n", 0.3f);
    EXPECT_EQ(probe.horns, 1);
}

// In the test town the keys press the HUD's own buttons: options, pause (the options panel's
// toggle, at 1 % speed), the light button's picture, and the power picture after the engine.
TEST_F(BusControlsTest, KeysPressTheHudsButtons) {
    ASSERT_TRUE(SceneManager::LoadScene("TestTown"));
    GameObject::Create("Controls").AddComponent<BusControls>();
    // About nine frames for the new scene's components to start before the HUD is read.
    Run("", 0.2f);
    GameObject* options = UIManager::Instance.Get()->optionGO.Get();
    ASSERT_NE(options, nullptr);
    Run("0.1 key down Escape\n0.2 key up Escape\n", 0.3f);
    EXPECT_TRUE(options->activeSelf());
    Run("0.1 key down Escape\n0.2 key up Escape\n", 0.3f);
    EXPECT_FALSE(options->activeSelf());
    Run("0.1 key down P\n0.2 key up P\n", 0.3f);
    // Pausing here leaves 1 % speed, where the vehicle yard's pause in the test above gives
    // exactly 0.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.01f);
    // 0.01 s is shorter than one step of about 0.022 s, so exactly one frame runs, and its step
    // covers both the key down and the key up. The press must count even though both arrive before
    // the same tick.
    Run("0.001 key down P\n0.002 key up P\n", 0.01f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Run("0.1 key down L\n0.2 key up L\n", 0.3f);
    const UIToggleSprite* light = nullptr;
    for (UIToggleSprite* cycle : UIManager::Instance.Get()->gameObject().GetComponentsInChildren<UIToggleSprite>()) {
        if (cycle->gameObject().name() == "LightButton") light = cycle;
    }
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->img.Get()->sprite, "headlight-low");
    // The press is over after 0.2 s; the rest of the 2 s gives the engine time to start before the
    // picture is checked.
    Run("0.1 key down E\n0.2 key up E\n", 2.0f);
    EXPECT_EQ(UIManager::Instance.Get()->powerBtnImg.Get()->sprite, "power-off") << "the engine runs: pressing stops it";
}

TEST(ScriptFile, JsonScriptsFeedTheirEntries) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ak-script-test.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. Opening the same file again below replaces the first script.
    std::ofstream(file) << R"({"inputs": ["0.0 key down W", "0.5 key up W"]})";
    std::optional<DriveScript> script = ScriptFile::Load(file.string());
    ASSERT_TRUE(script);
    EXPECT_EQ(script->timed.EntryCount(), 2u);
    std::ofstream(file) << R"({"inputs": [3]})";
    LogCapture log;
    EXPECT_FALSE(ScriptFile::Load(file.string()));
    // The message gives the place of the bad entry as a path into the JSON: item 0 of "inputs",
    // which is the number 3.
    EXPECT_EQ(log.Count("/inputs/0: expected a string"), 1);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ak
