// In the test town the player's keys reach the bus's controls through the HUD's buttons: head
// lights with the lamp's lit half, indicators and hazards, wipers, the strobe bar, the traffic
// spawner switch and the air brake.
#include <gtest/gtest.h>

#include "app/controls/BusControls.h"
#include "app/input/GameController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIToggleSprite.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/audio/RecordingAudioBackend.h"
#include "packages/savefile/SaveFile.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 45.0f;

class BusEffectsKeys : public testing::Test {
protected:
    void Start() {
        RegisterGameTypes();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The plain pointer is taken before the backend is moved into the toolkit, which owns it
        // from then on; sound_ is valid only as long as toolkit_ lives.
        sound_ = backend.get();
        toolkit_ = std::make_unique<AudioToolkit>(*AudioLibrary::LoadDefault(), std::move(backend));
        ASSERT_TRUE(SceneManager::LoadScene("TestTown"));
        GameObject::Create("Controls").AddComponent<BusControls>();
        // The scene runs for a few frames before the bus's instance is fetched.
        Run("", 0.2f);
        bus_ = BusElementAssistant::_Instance.Get();
        ASSERT_NE(bus_, nullptr);
    }

    // With steps of about 0.022 s the key goes down in the first frame and up in the third, and
    // the call runs five frames in all. The key is thus held across frames, which shows whether a
    // control acts once per press or once per frame.
    void Press(const std::string& key) { Run("0.01 key down " + key + "\n0.05 key up " + key + "\n", 0.1f); }

    void Run(const std::string& lines, float seconds) {
        InputScript script;
        ASSERT_TRUE(script.Load(lines, "test"));
        for (float t = 0.0f; t < seconds; t += DT) {
            script.Advance(Input::State(), DT);
            rt_.Tick(DT);
        }
    }

    static bool Shown(const Ref<GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }

    // Members are destroyed in reverse order, so the data folder, declared first, outlasts the
    // runtime and the toolkit.
    TempDataFolder data_;
    Runtime rt_;
    RecordingAudioBackend* sound_ = nullptr;
    std::unique_ptr<AudioToolkit> toolkit_;
    BusElementAssistant* bus_ = nullptr;
};

TEST_F(BusEffectsKeys, LightsIndicatorsWipersSpawnerAndAirBrake) {
    Start();
    Press("L");
    EXPECT_EQ(bus_->lightIndex, 1) << "one key press, one step";
    EXPECT_TRUE(Shown(bus_->lights));
    EXPECT_EQ(bus_->lampMaterial->mainTextureOffset(), Vector2(0.0f, BusElementAssistant::LIT_HALF));
    Press("L");
    // The third press completes the round: the index went 0 to 1 with the first, and after three
    // the lights are hidden and the lamp texture is back at offset 0.
    Press("L");
    EXPECT_FALSE(Shown(bus_->lights));
    EXPECT_EQ(bus_->lampMaterial->mainTextureOffset(), Vector2(0.0f));

    Press("B");
    for (const Ref<GameObject>& o : {bus_->seinKiri, bus_->seinKanan, bus_->binarSeinKiri, bus_->binarSeinKanan}) {
        EXPECT_TRUE(Shown(o)) << o.Get()->name();
    }
    // Long enough for a second blink: at 0.8 s a pass, two passes begin within the 1.1 s since the
    // key was fed.
    Run("", 1.0f);
    EXPECT_GE(sound_->Count(RecordingAudioBackend::Kind::Start, "Winker_1"), 2) << "the lamps' blinking ticks";
    // X during the hazards does not just switch them off: it ends the emergency state and leaves
    // the right indicator on alone.
    Press("X");
    EXPECT_FALSE(bus_->emergency);
    EXPECT_FALSE(Shown(bus_->seinKiri));
    EXPECT_TRUE(Shown(bus_->seinKanan));

    Press("V");
    EXPECT_TRUE(bus_->wiperAnim.Get()->GetBool("BoolOn"));
    // The press sets the animator's bool; the extra frames let the animator move on to the state
    // that the bool leads to.
    Run("", 0.1f);
    EXPECT_EQ(bus_->wiperAnim.Get()->GetCurrentAnimatorStateInfo(0).name, "Wipe");

    Press("N");
    // The spawner starts switched on, so the first press turns it off.
    EXPECT_FALSE(Shown(bus_->spawnerAdd));
    EXPECT_EQ(bus_->spawnerLabel.Get()->text, "AI\nFalse");

    Press("Space");
    EXPECT_EQ(sound_->Count(RecordingAudioBackend::Kind::Start, "Bus_Brake"), 1);
}

TEST_F(BusEffectsKeys, TheStrobeKeyWaitsForABoughtStrobeThenFlashesIt) {
    Start();
    Press("G");
    EXPECT_FALSE(Shown(bus_->strobo));
    // The save key is the prefix with the pattern's number added, here 1, and USED_STROBO then
    // chooses that same number. Before this the first G press had to leave the strobe hidden.
    SaveFile::Default().Save(true, std::string(SaveStoreManager::UNLOCKED_STROBO) + "1");
    SaveStoreManager::USED_STROBO(1);
    Press("G");
    ASSERT_TRUE(Shown(bus_->strobo));
    EXPECT_EQ(bus_->stroboToggle.Get()->GetComponent<Image>()->sprite, "strobe-on");
    // The search includes inactive children, because the pattern may have the spots hidden at this
    // moment.
    ParticleSystem* spots = bus_->strobo.Get()->GetComponentInChildren<ParticleSystem>(true);
    ASSERT_NE(spots, nullptr);
    int shownFrames = 0;
    for (int i = 0; i < 45; ++i) {
        // A duration of one step runs exactly one frame, so the loop samples 45 frames, one
        // second. A strobe that stayed lit would count 45 and one that never lit 0; the bounds
        // rule out both.
        Run("", DT);
        if (spots->gameObject().activeInHierarchy() && spots->particleCount() > 0) ++shownFrames;
    }
    EXPECT_GT(shownFrames, 5) << "the pattern flashes the spots";
    EXPECT_LT(shownFrames, 40) << "and hides them between flashes";
}

// The right stick's four flicks press the keys of the controls that have no button left: past
// 0.6 one way, let go under 0.4.
TEST(GameControllerFlicks, TheRightStickPressesAndLetsGoWithAMargin) {
    Runtime rt;
    GameController pad;
    InputState& input = Input::State();
    struct Step {
        float x, y;
        KeyCode key;
        bool held;
    };
    // One pad takes all the steps, so each starts from what the last left held. G goes down at
    // -0.7, stays down at -0.5 because that is still beyond 0.4, and is let go at -0.3. Swinging
    // straight from 0.65 to -0.65 must release Space as well as press K, so that position is fed
    // twice, once for each key. The last step checks that a push to the right does not press G,
    // the key of the left flick.
    for (const Step s : {Step{-0.7f, 0, KeyCode::G, true}, Step{-0.5f, 0, KeyCode::G, true}, Step{-0.3f, 0, KeyCode::G, false},
                         Step{0, 0.65f, KeyCode::Space, true}, Step{0, -0.65f, KeyCode::Space, false},
                         Step{0, -0.65f, KeyCode::K, true}, Step{0.9f, 0, KeyCode::N, true}, Step{0.5f, 0, KeyCode::N, true},
                         Step{0.55f, 0, KeyCode::G, false}}) {
        pad.FeedRightStick(s.x, s.y, input);
        EXPECT_EQ(input.GetKey(s.key), s.held) << s.x << ", " << s.y << " key " << KeyCodeName(s.key);
    }
}

}  // namespace
}  // namespace ak
