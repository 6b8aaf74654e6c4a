// The bus's controls and effects: lights, indicators and hazards, wipers and their sounds, the
// brake sounds, the strobe bar with its light spots, the camera-view handlers, the traffic
// spawner switch, the smoke trail and the twin wheel.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/PartRig.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CopyWheel.h"
#include "game/core/LineRenderSmoke.h"
#include "game/core/SeinSound.h"
#include "game/core/StrobeLightController.h"
#include "game/core/StroboController.h"
#include "game/core/WiperSound.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIToggleSprite.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

GameObject& Hidden(const std::string& name, Transform& parent) {
    GameObject& o = GameObject::Create(name, parent);
    o.SetActive(false);
    return o;
}

// A state that is not marked as default is entered only through a transition, as Wipe is from
// Rest.
void AddState(GameObject& o, const std::string& name, float length, bool loop, bool isDefault = false) {
    auto& s = o.AddComponent<AnimatorState>();
    s.stateName = name;
    s.length = length;
    s.loop = loop;
    s.isDefault = isDefault;
}

void AddEvent(GameObject& o, const std::string& state, float time, const std::string& function, int argument = 0) {
    auto& e = o.AddComponent<AnimationEvent>();
    e.state = state;
    e.time = time;
    e.function = function;
    e.intParameter = argument;
}

// The threshold is for conditions that compare numbers; the wiper's If and IfNot only ask whether
// the bool is set, so they leave it at 0.
void AddTransition(GameObject& o, const std::string& from, const std::string& to, const std::string& parameter,
                   AnimatorCondition condition, float threshold = 0.0f) {
    auto& t = o.AddComponent<AnimatorTransition>();
    t.from = from;
    t.to = to;
    t.parameter = parameter;
    t.condition = condition;
    t.threshold = threshold;
}

// The bus of BusFixture with the lamps, indicators, wipers, mirror, spawner volumes and strobe
// bar of the test town's bus, wired the same way.
struct EffectsFixture : BusFixture {
    GameObject* lights = nullptr;
    GameObject* pool = nullptr;
    GameObject* flare1 = nullptr;
    GameObject* flare2 = nullptr;
    GameObject* mirror = nullptr;
    GameObject* seinKiri = nullptr;
    GameObject* seinKanan = nullptr;
    GameObject* binarKiri = nullptr;
    GameObject* binarKanan = nullptr;
    GameObject* spawnAdd = nullptr;
    GameObject* spawnRemove = nullptr;
    GameObject* strobo = nullptr;
    Text* spawnerLabel = nullptr;
    Animator* wiper = nullptr;
    Animator* pattern = nullptr;
    UIToggleSprite* strobeButton = nullptr;
    std::shared_ptr<Material> lamp = std::make_shared<Material>("Lamp");
    std::shared_ptr<Material> lens = std::make_shared<Material>("Lens");

    void BuildEffects() {
        Build();
        // The scope opens after Build and lasts until this method returns, so it covers the new
        // objects and also the assignment of the bus fields at the end.
        Runtime::ConstructionScope scope;
        Transform& root = bus->transform();
        lights = &Hidden("Lights", root);
        pool = &GameObject::Create("AddLight", lights->transform());
        // The pool and both flares are children of the hidden lights object. The tests read
        // activeSelf, an object's own flag, so a flare can count as shown while the lights above
        // it are off.
        flare1 = &GameObject::Create("Flare1", lights->transform());
        flare2 = &GameObject::Create("Flare2", lights->transform());
        mirror = &GameObject::Create("SideMirror", root);
        seinKiri = &Blinker("SeinKiri", root);
        seinKanan = &Blinker("SeinKanan", root);
        binarKiri = &Hidden("BinarKiri", root);
        binarKanan = &Hidden("BinarKanan", root);
        spawnAdd = &GameObject::Create("SpawnArea", root);
        spawnRemove = &GameObject::Create("NoSpawnArea", root);
        spawnerLabel = &GameObject::Create("SpawnerLabel").AddComponent<Text>();
        GameObject& wipers = GameObject::Create("Wipers", root);
        wiper = &wipers.AddComponent<Animator>();
        AddState(wipers, "Rest", 1.0f, true, true);
        AddState(wipers, "Wipe", 1.0f, true);
        // Two transitions on the same bool, one for set and one for cleared, so BoolOn alone moves
        // the wipers both ways.
        AddTransition(wipers, "Rest", "Wipe", "BoolOn", AnimatorCondition::If);
        AddTransition(wipers, "Wipe", "Rest", "BoolOn", AnimatorCondition::IfNot);
        // Each one-second pass of Wipe fires both events once, which is what lets a test turn
        // seconds into sound counts.
        AddEvent(wipers, "Wipe", 0.0f, "WiperUp");
        AddEvent(wipers, "Wipe", 0.5f, "WiperDown");
        wipers.AddComponent<WiperSound>();
        strobo = &Hidden("Strobo", root);
        auto& controller = strobo->AddComponent<StroboController>();
        GameObject& patterns = GameObject::Create("Pattern", strobo->transform());
        pattern = &patterns.AddComponent<Animator>();
        controller.stroboAnim.emplace_back(pattern);
        controller.strobeListMat = lens;
        // Picked by pattern number, counted from 0: pattern 1 gives green and pattern 2 gives
        // yellow.
        controller.strobeListColor = {Color::Red(), Color::Green(), Color::Yellow()};
        GameObject& button = GameObject::Create("StrobeButton");
        button.AddComponent<Image>().sprite = "strobe-off";
        button.AddComponent<Button>();
        strobeButton = &button.AddComponent<UIToggleSprite>();
        // The order matters: the first sprite is the off picture and the second the on picture.
        strobeButton->sprites = {"strobe-off", "strobe-on"};
        strobeButton->canToggle = false;

        bus->lights = lights;
        bus->AddLight = pool;
        bus->lightFlare1 = flare1;
        bus->lightFlare2 = flare2;
        bus->sideMirror = mirror;
        bus->lampMaterial = lamp;
        bus->seinKiri = seinKiri;
        bus->seinKanan = seinKanan;
        bus->binarSeinKiri = binarKiri;
        bus->binarSeinKanan = binarKanan;
        bus->spawnerAdd = spawnAdd;
        bus->spawnerRemove = spawnRemove;
        bus->spawnerLabel = spawnerLabel;
        bus->wiperAnim = wiper;
        bus->strobo = strobo;
        bus->stroboController = &controller;
        bus->stroboToggle = strobeButton;
    }

    // An indicator lamp as the test town has it: it blinks by its own animation, whose passes
    // call the relay's tick and tock.
    static GameObject& Blinker(const std::string& name, Transform& parent) {
        // Created hidden, so the blink runs only once the bus shows the lamp.
        GameObject& o = Hidden(name, parent);
        auto& anim = o.AddComponent<Animator>();
        // Without this a lamp shown again would go on from where its last pass stopped, and
        // hazards switched on after a single indicator would blink out of step.
        anim.keepAnimatorStateOnDisable = false;
        AddState(o, "Blink", 0.8f, true, true);
        AddEvent(o, "Blink", 0.0f, "Winker1");
        AddEvent(o, "Blink", 0.5f, "Winker2");
        o.AddComponent<SeinSound>();
        return o;
    }

    // Which of the four indicator objects show: left lamp, right lamp, left glow, right glow.
    std::string ShownIndicators() const {
        std::string out;
        // The order of this list fixes the meaning of each digit in SeinCase::shown, so both must
        // change together. "0101" is the right lamp with the right glow.
        for (const GameObject* o : {seinKiri, seinKanan, binarKiri, binarKanan}) out += o->activeSelf() ? '1' : '0';
        return out;
    }
};

// ---- head lights -------------------------------------------------------------------------------

struct LightCase {
    const char* name;
    int presses;
    int index;
    bool shown;
    // One factor for all three axes of the light pool; CheckCase needs a full vector because one
    // of its rows scales z differently.
    float scale;
};

// The fixture already brings in the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HeadLights : public EffectsFixture, public ::testing::WithParamInterface<LightCase> {};

// The index runs 0, 1, 2 and back to 0. The pool is scaled 2 for low beam and 3 for high beam, and
// the third press, which hides the lights, also puts it back to 2.
TEST_P(HeadLights, EachPressStepsOffLowHigh) {
    BuildEffects();
    Frames(1);
    for (int i = 0; i < GetParam().presses; ++i) bus->ToggleLight();
    EXPECT_EQ(bus->lightIndex, GetParam().index);
    EXPECT_EQ(lights->activeSelf(), GetParam().shown);
    EXPECT_EQ(pool->transform().localScale(), Vector3(GetParam().scale));
}

// The last argument names each case after its row, so the names must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bus, HeadLights,
                         ::testing::Values(LightCase{"OnePressLowBeam", 1, 1, true, 2.0f},
                                           LightCase{"TwoPressesHighBeam", 2, 2, true, 3.0f},
                                           LightCase{"ThreePressesOff", 3, 0, false, 2.0f},
                                           LightCase{"FourPressesLowAgain", 4, 1, true, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    int presses;  // of the light button first
    bool b;
    bool shown;
    Vector3 scale;
};

class CheckLights : public EffectsFixture, public ::testing::WithParamInterface<CheckCase> {};

// The argument decides whether the lights show only in the rows with no presses; after one or two
// presses they stay on even when it is false. It still affects the pool: true gives 4 on every
// axis, while false gives (2, 2, 3) on low beam and 3 on every axis otherwise.
TEST_P(CheckLights, ShowsTheBeamsOnlyWhenThePlayerLeftThemOff) {
    BuildEffects();
    Frames(1);
    for (int i = 0; i < GetParam().presses; ++i) bus->ToggleLight();
    bus->CheckLight(GetParam().b);
    EXPECT_EQ(lights->activeSelf(), GetParam().shown);
    EXPECT_EQ(pool->transform().localScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Bus, CheckLights,
                         ::testing::Values(CheckCase{"OffAndOn", 0, true, true, {4, 4, 4}},
                                           CheckCase{"OffAndOff", 0, false, false, {3, 3, 3}},
                                           CheckCase{"LowAndOffKeepsTheBeams", 1, false, true, {2, 2, 3}},
                                           CheckCase{"HighAndOn", 2, true, true, {4, 4, 4}},
                                           CheckCase{"HighAndOff", 2, false, true, {3, 3, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsFixture, TheLampShowsItsLitHalfWhileTheLightsAreOnOrWhenAsked) {
    BuildEffects();
    Frames(1);
    struct Step {
        int presses;
        bool b;
        bool lit;
    };
    // The steps share one bus, so the presses add up: the light index goes 0, 0, 1, 2, 0. The
    // second step is lit by the argument alone, the third and fourth by the lights alone, and the
    // last press returns to off, so the lamp must go dark again.
    for (const Step s : {Step{0, false, false}, Step{0, true, true}, Step{1, false, true}, Step{1, false, true},
                         Step{1, false, false}}) {
        for (int i = 0; i < s.presses; ++i) bus->ToggleLight();
        bus->SetLampOn(s.b);
        // The lit half of the texture is reached by moving its offset to 0.56 in y; unlit is
        // offset zero. A failure prints the light index followed by the argument.
        EXPECT_EQ(lamp->mainTextureOffset(), s.lit ? Vector2(0.0f, 0.56f) : Vector2(0.0f)) << bus->lightIndex << s.b;
        EXPECT_EQ(lamp->GetColor("_EmissionColor").r > 0.0f, s.lit) << "a lit lamp glows, an unlit one does not";
    }
}

// ---- indicators and hazards --------------------------------------------------------------------

struct SeinCase {
    const char* name;
    const char* presses;  // L left, R right, H hazard
    const char* shown;    // left lamp, right lamp, left glow, right glow
    bool emergency;
};

class Indicators : public EffectsFixture, public ::testing::WithParamInterface<SeinCase> {};

// The hazard flag and the lamps are checked together because an indicator press during hazards has
// to change both: "HR" first gives "1111" with the flag set, then "0101" with it cleared. In the
// other direction, "RH" turns the single indicator into all four.
TEST_P(Indicators, PressesLeaveTheseLampsOn) {
    BuildEffects();
    Frames(1);
    for (const char* p = GetParam().presses; *p; ++p) {
        if (*p == 'L') bus->ToggleSeinKiri();
        if (*p == 'R') bus->ToggleSeinKanan();
        if (*p == 'H') bus->ToggleEmergency();
    }
    // The left side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(ShownIndicators(), GetParam().shown);
    EXPECT_EQ(bus->emergency, GetParam().emergency);
}

INSTANTIATE_TEST_SUITE_P(Bus, Indicators,
                         ::testing::Values(SeinCase{"Right", "R", "0101", false},
                                           SeinCase{"RightTwiceIsOff", "RR", "0000", false},
                                           SeinCase{"LeftThenRightSwitchesOver", "LR", "0101", false},
                                           SeinCase{"RightThenLeftSwitchesOver", "RL", "1010", false},
                                           SeinCase{"Hazards", "H", "1111", true},
                                           SeinCase{"HazardsTwiceIsOff", "HH", "0000", false},
                                           SeinCase{"HazardsThenRightLeavesRight", "HR", "0101", false},
                                           SeinCase{"HazardsThenLeftLeavesLeft", "HL", "1010", false},
                                           SeinCase{"RightThenHazards", "RH", "1111", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsFixture, TheBlinkingLampsTickAndTockAndHazardsBlinkTogether) {
    BuildEffects();
    Frames(1);
    bus->ToggleSeinKanan();
    Seconds(2.0f);
    EXPECT_EQ(sound->Count(Kind::Start, "Winker_1"), 3) << "passes start at 0, 0.8 and 1.6 s";
    // The third pass starts at 1.6 s and has not reached its second event when the 2 s are over.
    EXPECT_EQ(sound->Count(Kind::Start, "Winker_2"), 2);
    bus->ToggleSeinKanan();
    Seconds(0.3f);  // the right lamp stops partway through a pass
    // Drops the right lamp's earlier ticks so that the count below covers the hazards alone.
    sound->entries.clear();
    bus->ToggleEmergency();
    Seconds(0.5f);
    const Animator* left = seinKiri->GetComponent<Animator>();
    const Animator* right = seinKanan->GetComponent<Animator>();
    // The right lamp was hidden about 0.4 s into its third pass of 0.8 s. Had it kept that
    // position, it would now be half a pass away from the left lamp, which has never been shown
    // before.
    EXPECT_FLOAT_EQ(left->GetCurrentAnimatorStateInfo(0).normalizedTime, right->GetCurrentAnimatorStateInfo(0).normalizedTime)
        << "switched on together, both start their blink afresh";
    // Half a second is shorter than one 0.8 s pass, so each lamp can start only one.
    EXPECT_EQ(sound->Count(Kind::Start, "Winker_1"), 2) << "one tick of each lamp, at the same moment";
}

// ---- wipers and brake sounds -------------------------------------------------------------------

TEST_F(EffectsFixture, WipersSweepWhenSwitchedAndAreHeardOnlyFromTheCabin) {
    BuildEffects();
    Frames(1);
    bus->ToggleWiper();
    EXPECT_TRUE(wiper->GetBool("BoolOn"));
    Seconds(2.0f);
    EXPECT_EQ(wiper->GetCurrentAnimatorStateInfo(0).name, "Wipe");
    // The wipers are already in Wipe here and their events are firing, so the silence comes from
    // the view and not from the animation standing still.
    EXPECT_EQ(sound->Count(Kind::Start, "Wiper_Up") + sound->Count(Kind::Start, "Wiper_Down"), 0) << "chase view: silent";
    camera->SwitchView(VehicleCamera::CABIN);
    Seconds(2.0f);
    // Two seconds of one-second passes give two sweeps each way, and none of those missed in the
    // chase view are made up for.
    EXPECT_EQ(sound->Count(Kind::Start, "Wiper_Up"), 2);
    EXPECT_EQ(sound->Count(Kind::Start, "Wiper_Down"), 2);
    bus->ToggleWiper();
    Seconds(1.0f);
    EXPECT_EQ(wiper->GetCurrentAnimatorStateInfo(0).name, "Rest");
    EXPECT_EQ(sound->Count(Kind::Start, "Wiper_Up"), 2) << "stopped wipers are silent";
}

TEST_F(EffectsFixture, BrakeSoundsAndTheQuieterPuffInTheCabin) {
    BuildEffects();
    Frames(1);
    bus->SetAirBrake();
    bus->Spok2();
    bus->SetSpok2();
    camera->SwitchView(VehicleCamera::CABIN);
    bus->SetSpok2();
    // Collects the puff volumes in the order played: Spok2 outside, SetSpok2 outside, SetSpok2 in
    // the cabin. Only Start entries count, as the backend also records other kinds.
    std::vector<float> puffs;
    for (const auto& e : sound->entries) {
        if (e.kind == Kind::Start && e.voice.item == "Spok2") puffs.push_back(e.voice.volume);
    }
    EXPECT_EQ(sound->Count(Kind::Start, "Bus_Brake"), 1);
    // An assertion that stops the test, because the lines below index up to puffs[2].
    ASSERT_EQ(puffs.size(), 3u);
    EXPECT_FLOAT_EQ(puffs[1], puffs[0]) << "outside, SetSpok2 is as loud as Spok2";
    EXPECT_FLOAT_EQ(puffs[2], puffs[0] * 0.5f) << "from the cabin, half as loud";
}

// ---- camera views and the traffic spawner switch ------------------------------------------------

struct ViewCase {
    const char* name;
    int view;
    bool spion;
    bool mirror;
    bool flares;
};

class CameraViews : public EffectsFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraViews, MirrorInsideFlaresOutside) {
    // Saved before the bus is built, so the mirror setting is already in place when the bus first
    // runs.
    SaveStoreManager::Spion(GetParam().spion);
    BuildEffects();
    Frames(1);
    // Goes to the opposite view first, so the second switch is a real change wherever the camera
    // started. It also sets up the opposite result: for the top case, the cabin view has just
    // shown the mirror and hidden the flares, and both must flip back.
    camera->SwitchView(GetParam().view == VehicleCamera::CABIN ? VehicleCamera::TOP : VehicleCamera::CABIN);
    camera->SwitchView(GetParam().view);
    EXPECT_EQ(mirror->activeSelf(), GetParam().mirror);
    EXPECT_EQ(flare1->activeSelf(), GetParam().flares);
    EXPECT_EQ(flare2->activeSelf(), GetParam().flares);
}

INSTANTIATE_TEST_SUITE_P(Bus, CameraViews,
                         ::testing::Values(ViewCase{"CabinWithMirror", VehicleCamera::CABIN, true, true, false},
                                           ViewCase{"CabinWithoutMirror", VehicleCamera::CABIN, false, false, false},
                                           ViewCase{"TopWithMirrorSet", VehicleCamera::TOP, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsFixture, AGoneBusNoLongerHearsTheCamera) {
    BuildEffects();
    Frames(1);
    // The mirror and the flares are active at this point. A handler still attached would hide the
    // mirror on the switch to the top view and the flares on the switch to the cabin, so each
    // check below would catch it.
    bus->gameObject().SetActive(false);
    camera->SwitchView(VehicleCamera::TOP);
    EXPECT_TRUE(mirror->activeSelf());
    EXPECT_TRUE(flare1->activeSelf());
    camera->SwitchView(VehicleCamera::CABIN);
    EXPECT_TRUE(flare1->activeSelf()) << "the handlers came off with the bus";
}

TEST_F(EffectsFixture, TheSpawnerSwitchFlipsBothVolumesAndSaysSo) {
    BuildEffects();
    Frames(1);
    // Both volumes start active, so the first press switches them off. They move together, and the
    // label's second line tells their new state.
    bus->ToggleSpawner();
    EXPECT_FALSE(spawnAdd->activeSelf());
    EXPECT_FALSE(spawnRemove->activeSelf());
    EXPECT_EQ(spawnerLabel->text, "AI\nFalse");
    bus->ToggleSpawner();
    EXPECT_TRUE(spawnAdd->activeSelf());
    EXPECT_TRUE(spawnRemove->activeSelf());
    EXPECT_EQ(spawnerLabel->text, "AI\nTrue");
}

// ---- the strobe bar -----------------------------------------------------------------------------

TEST_F(EffectsFixture, TheStrobeButtonDoesNothingVisibleWithoutAChosenStrobe) {
    BuildEffects();
    Frames(1);
    // Capturing starts only after the build and the first frame, so the count covers just what the
    // button press logs.
    LogCapture log;
    bus->ToggleStrobo();
    EXPECT_FALSE(strobo->activeSelf());
    EXPECT_EQ(strobeButton->img.Get()->sprite, "strobe-off");
    EXPECT_EQ(lens->color(), Color::Black()) << "no pattern colour was set";
    EXPECT_EQ(log.Count("没有使用条件"), 1);
}

TEST_F(EffectsFixture, TheChosenStrobeFlashesItsPatternAndTheButtonFollows) {
    // The strobe is recorded as unlocked under a key that ends in its number and is then chosen,
    // both before the bus is built. With neither done, as in the test above, the same press leaves
    // the bar hidden.
    SaveFile::Default().Save(true, std::string(SaveStoreManager::UNLOCKED_STROBO) + "2");
    SaveStoreManager::USED_STROBO(2);
    BuildEffects();
    Frames(1);
    bus->ToggleStrobo();
    EXPECT_TRUE(strobo->activeSelf());
    // The chosen number arrives both as the animator's variation and as the index of the lens
    // colour, so 2 also means yellow.
    EXPECT_EQ(pattern->GetInteger("intVariation"), 2);
    EXPECT_EQ(lens->color(), Color::Yellow());
    EXPECT_EQ(strobeButton->img.Get()->sprite, "strobe-on");
    bus->ToggleStrobo();
    EXPECT_FALSE(strobo->activeSelf());
    EXPECT_EQ(strobeButton->img.Get()->sprite, "strobe-off");
}

TEST_F(EffectsFixture, SetVariationIgnoresANegativePattern) {
    BuildEffects();
    Frames(1);
    StroboController& controller = *bus->stroboController.Get();
    // Starts from pattern 1 so that ignoring the negative number can be told from falling back to
    // pattern 0, which would show as 0 and red.
    controller.SetVariation(1);
    controller.SetVariation(-1);
    EXPECT_EQ(pattern->GetInteger("intVariation"), 1);
    EXPECT_EQ(lens->color(), Color::Green());
}

struct SpotsFixture : GameFixture, ::testing::Test {
    StrobeLightController* spots = nullptr;
    ParticleSystem* system = nullptr;

    // A bar of `n` decals at x = 0, 1, 2, ... coloured by number.
    void Build(int n) {
        // Lasts until Build returns, so the decal lists are filled within the same scope in which
        // the component is added.
        Runtime::ConstructionScope scope;
        GameObject& bar = GameObject::Create("Bar");
        GameObject& particles = GameObject::Create("Spots", bar.transform());
        system = &particles.AddComponent<ParticleSystem>();
        // Particle positions are relative to the bar, which is why moving the bar moves the spots
        // without handing them over again.
        system->simulationSpace = ParticleSystemSimulationSpace::Local;
        // The particle object starts hidden, so a test that finds it active knows that
        // DisplayParticle switched it on.
        particles.SetActive(false);
        spots = &bar.AddComponent<StrobeLightController>();
        for (int i = 0; i < n; ++i) {
            // Position, size and red each grow with the index, so a mixed-up decal shows in any of
            // them: decal 3 sits at x = 3 with size 0.4 and red 0.3. Sizes start at 0.1 and not 0
            // because Lit counts a particle of no size as dark.
            spots->decalPositions.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
            spots->decalSizes.push_back(0.1f * static_cast<float>(i + 1));
            spots->decalColors.push_back({0.1f * static_cast<float>(i), 0.0f, 1.0f, 1.0f});
        }
        spots->gradientColors = {Color::Red(), Color::Green()};
    }

    // Which particles show a decal (alpha above 0), as a string of 0 and 1.
    std::string Lit() const {
        std::string out;
        // A particle must have some size as well as some alpha to count as lit.
        for (const ParticleSystem::Particle& p : system->particles()) out += p.color.a > 0.0f && p.size > 0.0f ? '1' : '0';
        return out;
    }
};

struct SideCase {
    const char* name;
    eStrobeSide side;
    const char* lit;
};

class StrobeSides : public SpotsFixture, public ::testing::WithParamInterface<SideCase> {};

// Seven does not halve evenly: the left side takes the first three decals and the right side the
// other four, so the odd one goes right.
TEST_P(StrobeSides, SevenDecalsSplitThreeAndFour) {
    Build(7);
    EXPECT_EQ(spots->maxDecal, 7);
    spots->DisplayParticle(static_cast<int>(GetParam().side));
    EXPECT_TRUE(system->gameObject().activeSelf());
    // The count stays 7 even when one side is asked for; the particles of the other side are there
    // but dark. It is asserted because the loop below indexes all seven.
    ASSERT_EQ(system->particleCount(), 7) << "every particle is handed over";
    EXPECT_EQ(Lit(), GetParam().lit);
    for (int i = 0; i < 7; ++i) {
        if (GetParam().lit[i] == '0') continue;
        const ParticleSystem::Particle& p = system->particles()[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.position, Vector3(static_cast<float>(i), 0, 0));
        EXPECT_FLOAT_EQ(p.size, 0.1f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(p.color.r, 0.1f * static_cast<float>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Strobe, StrobeSides,
                         ::testing::Values(SideCase{"Left", eStrobeSide::LEFT, "1110000"},
                                           SideCase{"Right", eStrobeSide::RIGHT, "0001111"},
                                           SideCase{"All", eStrobeSide::ALL, "1111111"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotsFixture, HidingDarkensEverySpotWhicheverSideAndTheOtherSideComesBack) {
    Build(6);
    spots->DisplayParticle(static_cast<int>(eStrobeSide::ALL));
    // Only the left side is named, yet all six go dark and the particle object is hidden.
    spots->HideParticle(static_cast<int>(eStrobeSide::LEFT));
    EXPECT_FALSE(system->gameObject().activeSelf());
    EXPECT_EQ(Lit(), "000000") << "the right side went dark too";
    // Showing one side after that brings back just that side: "000111" means the left half was not
    // lit again by the object becoming active.
    spots->DisplayParticle(static_cast<int>(eStrobeSide::RIGHT));
    EXPECT_EQ(Lit(), "000111");
    spots->HideAllParticle();
    EXPECT_FALSE(system->gameObject().activeSelf());
}

TEST_F(SpotsFixture, TheSpotsRideWithTheBar) {
    Build(2);
    spots->DisplayParticle(static_cast<int>(eStrobeSide::ALL));
    spots->transform().SetPosition({10, 0, 0});
    Frames(1);
    // Particle 1 is at local x = 1 and the bar now stands at x = 10, so its world x is 11.
    EXPECT_EQ(system->WorldPosition(system->particles()[1]), Vector3(11, 0, 0));
    // The slack leaves room for the width of decal 0, which is centred at x = 10 with size 0.1.
    EXPECT_GE(system->bounds().min().x, 10.0f - 0.2f) << "bounds follow the bar";
}

TEST_F(SpotsFixture, RecolouringFromTheGradient) {
    Build(4);
    // Changed before the display call, which hands the decals' current colours to the particles.
    spots->ChangeColor(Color::Yellow());
    spots->DisplayParticle(static_cast<int>(eStrobeSide::ALL));
    for (const ParticleSystem::Particle& p : system->particles()) EXPECT_EQ(p.color, Color::Yellow());
    spots->UniformRandomColor();
    for (const ParticleDecalData& d : spots->decalData) EXPECT_EQ(d.color, spots->decalData.front().color);
    spots->RandomColor();
    // The first decal compared with itself never differs, so this turns true only if a later one
    // has another colour.
    bool differ = false;
    for (const ParticleDecalData& d : spots->decalData) {
        // Red to green: on the gradient, red and green add up to one, blue stays 0.
        EXPECT_NEAR(d.color.r + d.color.g, 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(d.color.b, 0.0f);
        differ = differ || !(d.color == spots->decalData.front().color);
    }
    EXPECT_TRUE(differ) << "each decal draws its own colour";
}

// The decals at x = 0, 1, 2 are walked backwards and appended with x negated, giving -2, -1, 0.
// The last original and the first copy thus have the same size, 0.3, and the originals stay in
// front.
TEST_F(SpotsFixture, MirrorAppendsTheOtherHalfFromTheLastDecal) {
    Build(3);
    spots->Mirror();
    ASSERT_EQ(spots->decalData.size(), 6u);
    EXPECT_EQ(spots->decalData[3].position, Vector3(-2, 0, 0));
    EXPECT_EQ(spots->decalData[4].position, Vector3(-1, 0, 0));
    EXPECT_EQ(spots->decalData[5].position, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(spots->decalData[3].size, spots->decalData[2].size);
}

// ---- smoke trail and twin wheel -------------------------------------------------------------------

struct SmokeFixture : GameFixture, ::testing::Test {
    GameObject* exhaust = nullptr;
    LineRenderer* line = nullptr;
    LineRenderSmoke* smoke = nullptr;

    void Build() {
        Runtime::ConstructionScope scope;
        exhaust = &GameObject::Create("Exhaust");
        exhaust->transform().SetPosition({1, 0.5f, -6});
        line = &exhaust->AddComponent<LineRenderer>();
        smoke = &exhaust->AddComponent<LineRenderSmoke>();
    }
};

TEST_F(SmokeFixture, TheTrailGrowsAPointAQuarterSecondRisesAndStaysBehind) {
    Build();
    const Vector3 emitter(1, 0.5f, -6);
    Frames(1);
    // Asserted first, since the next lines read points by index. The trail starts with two points,
    // the first of them at the exhaust.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), emitter);
    Seconds(0.26f);
    EXPECT_EQ(line->positionCount(), 3) << "one point more after the first quarter second";
    Seconds(2.5f);
    // From two points, eight more at a quarter second each need about 2 s. Some 2.8 s have passed,
    // so the trail is at its full ten.
    EXPECT_EQ(line->positionCount(), 10);
    EXPECT_TRUE(smoke->allPointsAdded);
    // Starts at 1 because point 0 is held at the exhaust and does not rise.
    for (int k = 1; k < 10; ++k) EXPECT_GT(line->GetPosition(k).y, emitter.y) << "point " << k << " rises";
    EXPECT_GT(line->GetPosition(9).y, line->GetPosition(1).y) << "the oldest smoke is the highest";
    const Vector3 oldest = line->GetPosition(9);
    exhaust->transform().SetPosition(emitter + Vector3(5, 0, 0));
    Frames(1);
    EXPECT_EQ(line->GetPosition(0), emitter + Vector3(5, 0, 0)) << "the first point stays at the exhaust";
    // The tolerance allows a little sideways drift but is far below the 5 units the exhaust moved,
    // so a trail dragged along would fail.
    EXPECT_NEAR(line->GetPosition(9).x, oldest.x, 0.1f) << "the rest of the trail is left where it was";
    // Three more seconds are time for twelve further points, yet the count must stay at ten.
    Seconds(3.0f);
    EXPECT_EQ(line->positionCount(), 10) << "never more than numberOfPoints";
}

TEST_F(SmokeFixture, SmokeLeavesTheGamesRandomSequenceAlone) {
    Random::InitState(42);
    const float expected = Random::Range(0.0f, 1.0f);
    // Seeding again puts the sequence back to its start, before the smoke is even built. If
    // building or a second of smoke took a number from the shared generator, the draw below would
    // no longer be the first one and would differ.
    Random::InitState(42);
    Build();
    Seconds(1.0f);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
}

struct WheelFixture : GameFixture, ::testing::Test {};

TEST_F(WheelFixture, TheInnerTyreTakesTheHeightAndOnlyTheSpinOfTheOuter) {
    // The pointers live outside the block so that the construction scope can close before the
    // first frame runs.
    GameObject* outer = nullptr;
    GameObject* inner = nullptr;
    {
        Runtime::ConstructionScope scope;
        GameObject& bus = GameObject::Create("Bus");
        outer = &GameObject::Create("Outer", bus.transform());
        inner = &GameObject::Create("Inner", bus.transform());
        // The inner tyre's x and its height both differ from those the outer is given below, so
        // the check can tell that only the height was taken over: y goes from 0.5 to 0.38 while x
        // stays at -0.72.
        inner->transform().SetLocalPosition({-0.72f, 0.5f, -2.8f});
        inner->AddComponent<CopyWheel>().wheel = outer;
    }
    // Past 90 degrees of spin, with a steer and a lean the copy must drop.
    for (const float spin : {30.0f, 135.0f, 250.0f}) {
        outer->transform().SetLocalPosition({-1.05f, 0.38f, -2.8f});
        // An x angle read back from Euler angles folds past 90 degrees: 135 can come back as 45
        // with the other two axes turned by 180. A copy that took only that x would pass at 30 and
        // fail at 135, which is why the larger spins are here.
        outer->transform().SetLocalRotation(Quat::Euler(spin, 20.0f, 0.0f));
        Frames(1);
        EXPECT_EQ(inner->transform().localPosition(), Vector3(-0.72f, 0.38f, -2.8f));
        EXPECT_TRUE(Quat::Approximately(inner->transform().localRotation(), Quat::AngleAxis(spin, Vec3::Right)))
            << spin << " degrees";
    }
}

}  // namespace
}  // namespace ak::test
