// The traffic light prefab (content/templates/Road/TrafficLight.json) tick by tick: its phases,
// the yellow last second, the stop zone and the stop line that follow red exactly.
#include <string>

#include <gtest/gtest.h>

#include "game/road/StopLines.h"
#include "game/road/TrafficLamp.h"
#include "tests/game/GameFixture.h"
#include "tests/game/road/RulesStage.h"

namespace ak::test {
namespace {

constexpr float DT = 0.02f;
constexpr int FRAMES_PER_TICK = 50;

struct LampCase {
    const char* name;
    const char* set;       // the lamp's fields, as a scene sets them
    // Per tick from 0: G green, H green holding traffic (red is coming), R red, g and r with the
    // yellow lamps lit too.
    const char* expected;
};

void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

const LampCase LAMP_CASES[] = {
    // Green 8 then red 10, twice: yellow on tick 7 and tick 17, and again a cycle later; traffic
    // is held from 3 s before red.
    {"TwoCyclesOfRed10Green8", R"({"redLightDuration": 10, "greenLightDuration": 8})",
     "GGGGGHHgRRRRRRRRRrGGGGGHHgRRRRRRRRRrG"},
    {"StartCountDownShortensTheFirstPhase", R"({"redLightDuration": 10, "greenLightDuration": 8, "startCountDown": 3})",
     "HHgRRRRRRRRRrG"},
    {"StartingRed", R"({"isRed": true, "redLightDuration": 4, "greenLightDuration": 3})", "RRRrHHgRRRr"},
    {"WithoutCountDownItNeverChanges", R"({"isCountDown": false, "redLightDuration": 1, "greenLightDuration": 1})",
     "GGGGGG"},
};

class TrafficLampPhases : public GameFixture, public ::testing::TestWithParam<LampCase> {
protected:
    void Load(const std::string& set) {
        Scene* scene = LoadStage(R"({"name": "Light", "template": "Road/TrafficLight", "set": {"#TrafficLamp": )" + set + "}}");
        ASSERT_NE(scene, nullptr);
        lamp = FindIn(*scene, "Light")->GetComponent<TrafficLamp>();
        ASSERT_NE(lamp, nullptr);
    }

    // What a driver sees on both signal heads, and whether traffic is held.
    char Shown() const {
        const auto lit = [](const std::vector<Ref<GameObject>>& lamps) {
            int on = 0;
            for (const auto& l : lamps) on += l.Get()->activeSelf();
            EXPECT_TRUE(on == 0 || on == static_cast<int>(lamps.size())) << "both heads show the same";
            return on > 0;
        };
        const bool red = lit(lamp->redLights), green = lit(lamp->greenLights), yellow = lit(lamp->yellowLights);
        EXPECT_NE(red, green) << "exactly one of red and green is lit";
        EXPECT_EQ(lamp->collider.Get()->activeSelf(), red) << "the stop zone follows red";
        const bool holding = StopLines::Now().size() == 1u;
        if (red) {
            EXPECT_TRUE(holding) << "the stop line holds traffic while red";
            return yellow ? 'r' : 'R';
        }
        EXPECT_TRUE(holding || !yellow) << "yellow holds traffic";
        if (yellow) return 'g';
        return holding ? 'H' : 'G';
    }

    TrafficLamp* lamp = nullptr;
};

TEST_P(TrafficLampPhases, ShowTheirPhaseAtEveryTick) {
    Load(GetParam().set);
    const std::string expected = GetParam().expected;
    std::string seen;
    Frames(FRAMES_PER_TICK / 2, DT);  // between ticks: the first comes a second after the lamp is enabled
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        seen += Shown();
        Frames(FRAMES_PER_TICK, DT);
    }
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Lamps, TrafficLampPhases, ::testing::ValuesIn(LAMP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ToggleLight, for scene events, flips the phase and leaves the time left in it alone.
TEST_F(TrafficLampPhases, ToggleLightFlipsWithoutRestartingThePhase) {
    Load(R"({"isCountDown": false, "redLightDuration": 10, "greenLightDuration": 8})");
    Frames(FRAMES_PER_TICK / 2, DT);
    EXPECT_EQ(Shown(), 'G');
    lamp->ToggleLight();
    EXPECT_EQ(Shown(), 'R');
    EXPECT_FLOAT_EQ(lamp->lightDuration, 8.0f);
    Frames(3 * FRAMES_PER_TICK, DT);
    EXPECT_EQ(Shown(), 'R');
}

// Disabled, a lamp neither counts nor holds traffic; enabled again, it counts from where it was.
TEST_F(TrafficLampPhases, ADisabledLampHoldsNobodyAndStopsCounting) {
    Load(R"({"isRed": true, "redLightDuration": 3, "greenLightDuration": 3})");
    Frames(FRAMES_PER_TICK / 2, DT);
    EXPECT_EQ(StopLines::Now().size(), 1u);
    lamp->gameObject().SetActive(false);
    EXPECT_TRUE(StopLines::Now().empty());
    Frames(5 * FRAMES_PER_TICK, DT);
    EXPECT_FLOAT_EQ(lamp->lightDuration, 3.0f);
    lamp->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), 'R');
}

}  // namespace
}  // namespace ak::test
