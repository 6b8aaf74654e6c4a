#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/SaveStoreManager.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;
using M = SaveStoreManager;

struct HornCase {
    const char* name;
    void (*press)(BusElementAssistant&);
    void (*choose)(std::int32_t);  // the garage's saved choice, or null for the fresh save's
    std::int32_t number;
    const char* item;
    const char* category;
};

class Horns : public BusFixture, public ::testing::WithParamInterface<HornCase> {};

// Each press stops its category, then plays the chosen item: pressing twice cuts the first sound
// before the second starts, and nothing else is stopped.
void Klakson(BusElementAssistant& b) { b.KlaksonOn(); }
void TeloletA(BusElementAssistant& b) { b.Telolet1On(); }
void TeloletB(BusElementAssistant& b) { b.Telolet2On(); }

TEST_P(Horns, PlaysTheSavedNumberPlusOneAndCutsItsOwnCategoryOnly) {
    const HornCase& c = GetParam();
    if (c.choose) c.choose(c.number);
    Build();
    Frames(1);
    AudioToolkit::Play("Bus_Door");
    c.press(*bus);
    c.press(*bus);
    std::vector<std::string> heard;
    for (const auto& e : sound->entries) {
        if (e.voice.item == "Bus_Door" && e.kind == Kind::Start) continue;
        heard.push_back((e.kind == Kind::Start ? "start " : "stop ") + e.voice.item);
    }
    const std::string item = c.item;
    EXPECT_EQ(heard, (std::vector<std::string>{"start " + item, "stop " + item, "start " + item}));
    ASSERT_FALSE(AudioToolkit::Current()->Playing().empty());
    EXPECT_EQ(AudioToolkit::Current()->Playing().back().category, c.category);
    EXPECT_TRUE(AudioToolkit::Current()->IsPlaying("Bus_Door"));
}

INSTANTIATE_TEST_SUITE_P(
    Bus, Horns,
    ::testing::Values(HornCase{"KlaksonFresh", Klakson, nullptr, 0, "Klakson-1", "Klakson"},
                      HornCase{"KlaksonNumberTwo", Klakson, &M::Klakson, 2, "Klakson-3", "Klakson"},
                      HornCase{"KlaksonLast", Klakson, &M::Klakson, 5, "Klakson-6", "Klakson"},
                      HornCase{"TeloletAFresh", TeloletA, nullptr, 0, "Telolet-1", "Telolet"},
                      HornCase{"TeloletALast", TeloletA, &M::TeloletA, 7, "Telolet-8", "Telolet"},
                      HornCase{"TeloletBFresh", TeloletB, nullptr, 0, "Telolet-2", "Telolet"},
                      HornCase{"TeloletBNumberFour", TeloletB, &M::TeloletB, 4, "Telolet-5", "Telolet"}),
    [](const auto& info) { return std::string(info.param.name); });

// The horns do not disturb each other: a telolet tune goes on under the ordinary horn.
TEST_F(BusFixture, TheOrdinaryHornLeavesATeloletTunePlaying) {
    Build();
    Frames(1);
    bus->Telolet1On();
    bus->KlaksonOn();
    EXPECT_TRUE(AudioToolkit::Current()->IsPlaying("Telolet-1"));
    EXPECT_TRUE(AudioToolkit::Current()->IsPlaying("Klakson-1"));
}

// The children and the answering buses hear every press, also one that restarts the same tune;
// the ordinary horn is not a telolet.
TEST_F(BusFixture, EachTeloletPressIsHeardOnceAndTheOrdinaryHornNotAtAll) {
    Build();
    Frames(1);
    int heard = 0;
    const EventToken token = BusElementAssistant::OnTelolet.Add([&heard] { ++heard; });
    bus->Telolet1On();
    EXPECT_EQ(heard, 1);
    bus->Telolet1On();
    EXPECT_EQ(heard, 2) << "the same horn again, while it still plays";
    bus->Telolet2On();
    EXPECT_EQ(heard, 3);
    bus->KlaksonOn();
    EXPECT_EQ(heard, 3);
    BusElementAssistant::OnTelolet.Remove(token);
}

}  // namespace
}  // namespace ak::test
