#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/passengers/AITelolet.h"
#include "game/passengers/TeloletGroup.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// The bus at the start of a straight road, children 100 m on beside it whose zone reaches 12 m,
// calling when the bus comes in and falling quiet when it leaves, as the test town binds them.
struct TeloletRoad : BusFixture {
    static constexpr float KIDS_Z = 100.0f;
    TeloletGroup* kids = nullptr;
    AudioSource* calling = nullptr;

    void SetUp() override {
        Build();
        Runtime::ConstructionScope scope;
        bus->gameObject().AddComponent<BoxCollider>().SetSize({2.5f, 2.8f, 12.0f});
        GameObject& group = GameObject::Create("Kids");
        group.transform().SetPosition({-6, 0, KIDS_Z});
        auto& zone = group.AddComponent<SphereCollider>();
        zone.SetTrigger(true);
        zone.SetRadius(12);
        kids = &group.AddComponent<TeloletGroup>();
        calling = &GameObject::Create("Calling", group.transform()).AddComponent<AudioSource>();
        calling->clip = "bocah_call";
        calling->loop = true;
        calling->playOnAwake = false;
        kids->audio = calling;
        kids->OnPlayerEnter.AddBinding(Ref<TeloletGroup>(*kids), "Activate");
        kids->OnPlayerExit.AddBinding(Ref<TeloletGroup>(*kids), "Boo");
    }
    void At(float z) {
        bus->transform().SetPosition({0, 0.5f, z});
        Frames(2);
    }
    void PassBy() {
        At(KIDS_Z);
        At(KIDS_Z + 60.0f);
    }
    int Cheers() const { return sound->Count(Kind::Start, TeloletGroup::CHEER); }
};

TEST_F(TeloletRoad, CallingChildrenCountOneSaluteForTwoHornsAndFallQuiet) {
    At(0);
    EXPECT_FALSE(kids->isActive);
    At(KIDS_Z);
    EXPECT_TRUE(kids->isActive);
    EXPECT_TRUE(calling->isPlaying());
    bus->Telolet1On();
    bus->Telolet2On();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 1);
    EXPECT_EQ(BusElementAssistant::TeloletBonus(), 100);
    EXPECT_EQ(Cheers(), 1);
    EXPECT_FALSE(calling->isPlaying());
    EXPECT_FALSE(kids->isActive);
}

TEST_F(TeloletRoad, ChildrenNotCallingIgnoreTheHorn) {
    At(0);
    bus->Telolet1On();  // before the bus reaches them
    PassBy();
    bus->Telolet1On();  // after it left: their calling was ended
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 0);
    EXPECT_EQ(Cheers(), 0);
    EXPECT_FALSE(calling->isPlaying());
}

TEST_F(TeloletRoad, TheOrdinaryHornIsNoAnswer) {
    At(KIDS_Z);
    bus->KlaksonOn();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 0);
    EXPECT_TRUE(kids->isActive);
}

// Ended by the bus leaving, they call again when it comes back and pay then; once answered they
// stay quiet, the bus coming back or not, until the group is enabled again.
TEST_F(TeloletRoad, AGroupPaysOnceBetweenEnablingsAndAgainAfterOne) {
    PassBy();
    bus->Telolet1On();
    At(KIDS_Z);
    bus->Telolet1On();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 1);
    PassBy();
    At(KIDS_Z);
    EXPECT_FALSE(kids->isActive) << "answered children do not call again";
    EXPECT_FALSE(calling->isPlaying());
    bus->Telolet1On();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 1);
    kids->gameObject().SetActive(false);
    kids->gameObject().SetActive(true);
    At(0);
    At(KIDS_Z);
    bus->Telolet1On();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 2);
    EXPECT_EQ(Cheers(), 2);
}

TEST_F(TeloletRoad, ADisabledGroupDoesNotHear) {
    At(KIDS_Z);
    kids->SetEnabled(false);
    bus->Telolet1On();
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 0);
}

TEST_F(TeloletRoad, TheChildrenTurnLevelTowardsTheBus) {
    bus->transform().SetPosition({0, 3.0f, KIDS_Z + 8.0f});
    Frames(1);
    const Vector3 facing = kids->transform().forward();
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
    EXPECT_TRUE(Vec3::Approximately(facing, glm::normalize(Vector3{6, 0, 8}), 1e-3f));
}

// An AI bus with its horn, listening from the start of each case.
struct AnsweringBus : BusFixture {
    AITelolet* answer = nullptr;
    AudioSource* horn = nullptr;

    void SetUp() override {
        Build();
        Runtime::ConstructionScope scope;
        GameObject& ai = GameObject::Create("AIBus");
        horn = &ai.AddComponent<AudioSource>();
        horn->playOnAwake = false;
        answer = &ai.AddComponent<AITelolet>();
        answer->audio = horn;
        answer->telolet = {"telolet_3", "telolet_5", "telolet_8"};
        Frames(1);
        answer->CanTelolet(true);
    }
};

TEST_F(AnsweringBus, AnswersASecondLater) {
    bus->Telolet1On();
    Seconds(0.96f);
    EXPECT_FALSE(horn->isPlaying());
    Seconds(0.08f);
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_EQ(horn->playCount(), 1u);
}

TEST_F(AnsweringBus, ThreeHornClipsAnswerOnlyWithTheFirstTwo) {
    std::set<std::string> used;
    for (int i = 0; i < 40; ++i) {
        bus->Telolet1On();
        Seconds(1.1f);
        used.insert(horn->clip);
    }
    EXPECT_EQ(used, (std::set<std::string>{"telolet_3", "telolet_5"}));
}

TEST_F(AnsweringBus, OneClipIsPlayedAllTheSame) {
    answer->telolet = {"telolet_4"};
    bus->Telolet1On();
    Seconds(1.1f);
    EXPECT_EQ(horn->clip, "telolet_4");
    EXPECT_TRUE(horn->isPlaying());
}

TEST_F(AnsweringBus, NoLongerListeningOrPutAwayItStaysSilent) {
    answer->CanTelolet(false);
    bus->Telolet1On();
    Seconds(1.2f);
    EXPECT_EQ(horn->playCount(), 0u);
    answer->CanTelolet(true);
    answer->gameObject().SetActive(false);  // back in the pool: its zone sends no exit
    answer->gameObject().SetActive(true);
    bus->Telolet1On();
    Seconds(1.2f);
    EXPECT_EQ(horn->playCount(), 0u);
}

}  // namespace
}  // namespace ak::test
