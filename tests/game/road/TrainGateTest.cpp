/*
 * Builds a small rail crossing in code and checks a train's run against the clock: closing,
 * waiting, crossing, opening and removal. One fixture wires a gate controller to a train, a bell,
 * two arms and two blocking bodies. The tests start a run with SetTrain, let time pass and read
 * the result back from those objects. A finished video reaches the controller through a static
 * callback, which cuts a run short. Times within a test add up from the announcement, so changing
 * one wait shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/road/TrainGate.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// A crossing on the x axis: track ends at x = ±100, clearance points at x = ±16, a train of
// 30 units whose last cart trails 25 behind its front, running at 20 units a second, two arms.
struct Crossing : GameFixture {
    static constexpr float SPEED = 20.0f;

    // These point at objects the constructor creates. A finished or skipped train is deactivated
    // and not destroyed, so the tests can still read its state and position afterwards.
    TrainGate* gate = nullptr;
    GameObject* train = nullptr;
    GameObject* lastCart = nullptr;
    AudioSource* bell = nullptr;
    std::vector<GameObject*> bodies;
    std::vector<Animator*> arms;

    Crossing() {
        Runtime::ConstructionScope scope;
        GameObject& root = GameObject::Create("RailCrossing");
        gate = &root.AddComponent<TrainGate>();
        bell = &root.AddComponent<AudioSource>();
        bell->clip = "crossing_bell";
        bell->loop = true;
        gate->warningSignal = bell;
        gate->speed = SPEED;
        gate->rightSide = &Node(root, "RightSide", 100.0f);
        gate->leftSide = &Node(root, "LeftSide", -100.0f);
        gate->rightPos = &Node(root, "RightPos", 16.0f);
        gate->leftPos = &Node(root, "LeftPos", -16.0f);
        train = &GameObject::Create("Train", root.transform());
        lastCart = &GameObject::Create("LastCart", train->transform());
        // The cart is a child of the train, so 25 back along local z keeps it behind the front
        // whichever way the train faces.
        lastCart->transform().SetLocalPosition({0.0f, 0.0f, -25.0f});
        train->SetActive(false);
        gate->train = train;
        gate->lastCart = lastCart;
        // Each pass adds one arm and one body at the same z, so an index means the same side of
        // the road in arms, bodies and the gate's own lists.
        for (const float z : {-6.0f, 6.0f}) {
            GameObject& arm = GameObject::Create("Arm", root.transform());
            auto& state = arm.AddComponent<AnimatorState>();
            state.stateName = "Gate";
            state.length = 2.0f;
            // The state's speed comes from this animator parameter; the full-run test reads -1
            // from it when the arms go back up.
            state.speedParameter = "multiplier";
            arms.push_back(&arm.AddComponent<Animator>());
            gate->posAnim.push_back(arms.back());
            GameObject& body = GameObject::Create("Body", root.transform());
            body.transform().SetLocalPosition({0.0f, TrainGate::OPEN_HEIGHT, z});
            bodies.push_back(&body);
            gate->gate.push_back(&body);
        }
    }

    static GameObject& Node(GameObject& root, const char* name, float x) {
        GameObject& o = GameObject::Create(name, root.transform());
        o.transform().SetLocalPosition({x, 0.0f, 0.0f});
        return o;
    }

    // The rewarded-video SDK's callback for a video watched to the end.
    static void VideoWatched() { VideoAdsManager::OnVideoFinish(); }

    // The comparison is exact, so a body part way between the two heights counts as neither down
    // nor up, and a false result here does not mean the crossing is open.
    bool BodiesDown() const {
        for (const GameObject* b : bodies) {
            if (b->transform().localPosition().y != TrainGate::CLOSED_HEIGHT) return false;
        }
        return true;
    }
    bool BodiesUp() const {
        for (const GameObject* b : bodies) {
            if (b->transform().localPosition().y != TrainGate::OPEN_HEIGHT) return false;
        }
        return true;
    }
    // True only while both arms blink; false means at least one has stopped.
    bool Blinking() const { return arms[0]->GetBool("boolBlink") && arms[1]->GetBool("boolBlink"); }
    float TrainX() const { return train->transform().position().x; }
};

// Crossing itself has no gtest base, so the plain tests here and the parameterised ones below can
// each add their own.
struct TrainGateRun : Crossing, ::testing::Test {};

TEST_F(TrainGateRun, AboutSixInTenTrainsComeFromTheRightSide) {
    // A fixed seed makes the sequence of sides repeatable. The tolerance accepts about 216 to 264
    // right-hand starts out of 400.
    Random::InitState(7u);
    int fromRight = 0;
    constexpr int RUNS = 400;
    for (int i = 0; i < RUNS; ++i) {
        gate->SetTrain();
        if (TrainX() > 0.0f) ++fromRight;
        // Ends the run at once, since an announcement during a run is ignored and would leave the
        // train on its old side. The 1.1 s that follow outlast the one second the bodies take to
        // come up.
        VideoWatched();
        Seconds(1.1f);
    }
    EXPECT_NEAR(static_cast<double>(fromRight) / RUNS, 0.6, 0.06);
}

TEST_F(TrainGateRun, ClosesThenRunsThenOpensOnceTheLastCartHasCleared) {
    Frames(1);
    gate->SetTrain();
    const float start = TrainX();
    // A train starting at x = 100 must face -x, and one starting at -100 must face +x.
    const float direction = start > 0.0f ? -1.0f : 1.0f;
    EXPECT_TRUE(train->activeSelf());
    EXPECT_LT(std::abs(train->transform().forward().x - direction), 1e-4f) << "faces its end point";
    EXPECT_TRUE(bell->isPlaying());
    EXPECT_TRUE(Blinking());
    EXPECT_EQ(arms[0]->GetCurrentAnimatorStateInfo(0).name, "Gate");
    Seconds(1.9f);
    EXPECT_TRUE(BodiesUp()) << "traffic may still pass while the arms come down";
    Seconds(0.2f);
    EXPECT_TRUE(BodiesDown()) << "blocked 2 s after the announcement";
    Seconds(14.8f);
    EXPECT_EQ(TrainX(), start) << "still waiting at 16.9 s";
    Seconds(0.2f);
    EXPECT_NE(TrainX(), start) << "moving at 17.1 s";
    // Front at ±100 heading across; the last cart (25 behind) nears the far clearance point
    // (±16) within 10 once the front is 100 + 16 - 10 + 25 = 131 on: 6.55 s at 20 a second.
    Seconds(6.4f);
    EXPECT_TRUE(BodiesDown());
    EXPECT_TRUE(bell->isPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(bell->isPlaying()) << "opening as the last cart clears";
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(arms[0]->GetFloat("multiplier"), -1.0f) << "the arms run back up";
    EXPECT_TRUE(BodiesDown());
    // Opening begins at 17 + 6.55 = 23.55 s, so the bodies rise at about 24.55 s; this check comes
    // at 24.8 s.
    Seconds(1.0f);
    EXPECT_TRUE(BodiesUp());
    EXPECT_TRUE(train->activeSelf()) << "still on its way to the far end";
    // The whole track is 200 units, 10 s at speed 20, so the train arrives at about 27 s; this
    // check comes at 27.8 s.
    Seconds(3.0f);
    EXPECT_FALSE(train->activeSelf()) << "gone at its end point";
    EXPECT_FALSE(gate->isProcess);
}

TEST_F(TrainGateRun, ALastCartThatNeverNearsTheClearancePointLeavesTheCrossingClosed) {
    // At 30 units up the cart never comes within 10 of the clearance point, yet the front still
    // reaches its end at about 27 s, before the check at 30 s.
    lastCart->transform().SetLocalPosition({0.0f, 30.0f, -25.0f});  // far above the track
    gate->SetTrain();
    Seconds(30.0f);
    EXPECT_FALSE(train->activeSelf());
    EXPECT_TRUE(BodiesDown());
    EXPECT_TRUE(bell->isPlaying());
    VideoWatched();
    Seconds(2.0f);
    EXPECT_TRUE(BodiesDown()) << "the run has ended: a video no longer touches the crossing";
}

TEST_F(TrainGateRun, AnAnnouncementDuringARunIsIgnored) {
    gate->SetTrain();
    // One second into the movement the front has covered about 20 units, so a restarted run would
    // show as a jump back to a track end.
    Seconds(18.0f);
    const float x = TrainX();
    gate->SetTrain();
    EXPECT_EQ(TrainX(), x);
    Seconds(10.0f);
    EXPECT_FALSE(train->activeSelf());
    EXPECT_TRUE(BodiesUp());
    // Subscribed once, so the run's end took the only subscription away: a later video does
    // not run the arms through their opening again.
    VideoWatched();
    Frames(1);
    EXPECT_EQ(arms[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// A video watched at `at` seconds after the announcement: the train is gone at once, the
// crossing opens, the bodies are up one second later, and the train never comes back.
struct SkipCase {
    const char* moment;
    float at;
};

// The three moments fall in different phases: before the bodies drop at 2 s, in the wait up to 17
// s, and 2 s into the movement.
class TrainSkip : public Crossing, public ::testing::TestWithParam<SkipCase> {};

TEST_P(TrainSkip, RemovesTheTrainAndOpensTheCrossing) {
    gate->SetTrain();
    const float start = TrainX();
    Seconds(GetParam().at);
    VideoWatched();
    EXPECT_FALSE(train->activeSelf());
    EXPECT_FALSE(gate->isProcess);
    EXPECT_FALSE(bell->isPlaying());
    EXPECT_FALSE(Blinking());
    Seconds(1.05f);
    EXPECT_TRUE(BodiesUp());
    // Even for the earliest skip this reaches 22.05 s after the announcement, past both the
    // lowering at 2 s and the departure at 17 s.
    Seconds(20.0f);
    EXPECT_TRUE(BodiesUp()) << "the cancelled closing sequence never lowers them";
    EXPECT_FALSE(train->activeSelf());
    // The train departs 17 s after the announcement, so only a later skip, such as the one at 19
    // s, finds it away from its start.
    if (GetParam().at < 17.0f) {
        EXPECT_EQ(TrainX(), start) << "it never moved";
    }
}

INSTANTIATE_TEST_SUITE_P(TrainGate, TrainSkip,
                         ::testing::Values(SkipCase{"WhileTheArmsLower", 1.0f}, SkipCase{"DuringTheWait", 10.0f},
                                           SkipCase{"WhileTheTrainRuns", 19.0f}),
                         [](const auto& info) { return std::string(info.param.moment); });

}  // namespace
}  // namespace ak::test
