/*
 * Drives a bus into a terminal's zone and checks when the door button appears, what ending the
 * trip there does to the save and the seated passengers, and when the hint shows. `Build` sets the
 * scene and leaves the bus away; a test then sets the distance where it matters, calls `Arrive`
 * and opens the door with `ToggleDoor`. Whether the trip started at this terminal's map, "A",
 * decides both the distance rule and the hint.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/save/SaveStoreManager.h"
#include "engine/ui/Button.h"
#include "game/flow/MapManager.h"
#include "game/traffic/SpawnPoint.h"
#include "game/ui/UIManager.h"
#include "tests/game/passengers/PassengerStage.h"

namespace ak::test {
namespace {

// Terminal "A" beside the bus's door side, with its meeting point 6 m behind its kerb and a hint;
// the trip starts at `start`: the start map of the map manager, whose start point comes after
// the terminal in the scene. The previous run ended its trip somewhere else.
struct Terminal : PassengerStage {
    TerminalBehaviour* terminal = nullptr;
    PassengerWaypoint* meeting = nullptr;
    GameObject* hint = nullptr;

    void Build(const std::string& start, int seated = 0) {
        // The save holds the opposite of `start` before the scene exists. With `start` "B" it says
        // "A", and a terminal that took this leftover for the trip's start would hide the hint the
        // AnotherStart case wants shown.
        SaveStoreManager::Start_Location(start == "A" ? "B" : "A");
        Stage();
        {
            Runtime::ConstructionScope scope;
            GameObject::Create("Map").AddComponent<MapManager>().startMap = start;
            terminal = &Zone<TerminalBehaviour>("Terminal", Quat::Identity);
            terminal->map = "A";
            GameObject& point = GameObject::Create("Meeting", terminal->transform());
            point.transform().SetPosition({-12, 0, 0});
            meeting = &point.AddComponent<PassengerWaypoint>();
            terminal->rendevouzPoint = meeting;
            hint = &GameObject::Create("Hint", terminal->transform());
            terminal->instruction = hint;
            GameObject::Create("SpawnPoint").AddComponent<SpawnPoint>().location = start;
        }
        Frames(1);
        for (int i = 0; i < seated; ++i) ObjectPool::Spawn(*look).SitOnBus();
        Away();
    }
};

struct DistanceCase {
    const char* name;
    const char* start;
    float displayed;
    bool door;
};

// `Terminal` already brings the gtest base class, so only the parameter interface is added;
// `TestWithParam` would bring in a second one.
class TerminalDoor : public Terminal, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(TerminalDoor, TheStartTerminalOpensOnlyFromADisplayed100) {
    Build(GetParam().start);
    // The rule is about the displayed figure, so the case's value is divided back into the unit
    // the bus counts in.
    bus->totalDistance = GetParam().displayed / BusElementAssistant::DISPLAY_FACTOR;
    LogCapture log;
    Arrive();
    EXPECT_EQ(doorButton->activeSelf(), GetParam().door);
    EXPECT_EQ(log.Count("drop di terminal yang sama dibawah 100"), GetParam().door ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminalDoor,
                         ::testing::Values(DistanceCase{"SameAt99_9", "A", 99.9f, false},
                                           DistanceCase{"SameAt100", "A", 100.0f, true},
                                           DistanceCase{"OtherAt0", "B", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Terminal, TheWrongSideGetsNoDoor) {
    Build("B");
    LogCapture log;
    // The trip started at "B", so the distance rule cannot be what refuses the door; only the bus
    // being turned round can.
    Arrive(180);
    EXPECT_FALSE(doorButton->activeSelf());
    EXPECT_EQ(log.Count("wrong side"), 1);
}

// Five seated: the door ends the trip once, the next trip starts here, and the passengers get
// off half a second apart, down the stair and over to the meeting point, into the pool.
TEST_F(Terminal, OpeningTheDoorEndsTheTripAndThePassengersWalkToTheMeetingPoint) {
    Build("B", 5);
    int ended = 0;
    const EventToken token = GameManager::OnTripEnd.Add([&] { ++ended; });
    Arrive();
    EXPECT_EQ(GameManager::terminal.Get(), meeting);
    BusElementAssistant::ToggleDoor();
    // The handler holds a reference to the local `ended`, so it has to go before the test returns.
    GameManager::OnTripEnd.Remove(token);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SaveStoreManager::Start_Location(), "A");
    // Collected before the next frame, while the five are still on the bus; the pointers then
    // follow a rider after it has left its seat.
    const auto riders = bus->gameObject().GetComponentsInChildren<PassengerBehaviour>();
    ASSERT_EQ(riders.size(), 5u);
    std::vector<std::string> path;
    for (int frame = 0; frame < 50 * 30; ++frame) {
        Frames(1);
        const PassengerWaypoint* at = riders.front()->target.Get();
        const std::string name = at ? at->gameObject().name() : "-";
        // Records a name only when the target changes. "-" is the wait in the seat, before the
        // first target is given.
        if (path.empty() || path.back() != name) path.push_back(name);
    }
    EXPECT_EQ(path, (std::vector<std::string>{"-", "Stair2", "Stair1", "Stair0", "Meeting"}));
    EXPECT_EQ(ObjectPool::Count(*look), 5);
}

TEST_F(Terminal, ClosingTheResultPanelPoolsThoseStillWalking) {
    Build("B", 5);
    Arrive();
    BusElementAssistant::ToggleDoor();
    // They rise at about 0.5, 1.0 and 1.5 s, so 1.55 s falls just after the third: three go to the
    // pool and two keep their seats.
    Seconds(1.55f);  // three are up
    // The result panel's continue button.
    Button& close = GameObject::Create("Continue").AddComponent<Button>();
    close.onClick.AddBinding(UIManager::Instance, "CloseResult");
    close.Press();
    EXPECT_EQ(ObjectPool::Count(*look), 3);
    EXPECT_EQ(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 2u);
}

struct HintCase {
    const char* name;
    const char* start;
    bool shown;
};

class TerminalHint : public Terminal, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TerminalHint, ShowsUnlessTheTripStartedHereAndStaysAsItWasAfterTheTripEnds) {
    Build(GetParam().start);
    EXPECT_EQ(hint->activeSelf(), GetParam().shown);
    // At distance 0 the StartedHere case would be refused its door.
    bus->totalDistance = 10.0f;
    Arrive();
    BusElementAssistant::ToggleDoor();
    // In the AnotherStart case the save now names this terminal, so a hint worked out afresh from
    // it would vanish; it has to stay shown.
    EXPECT_EQ(SaveStoreManager::Start_Location(), "A");
    EXPECT_EQ(hint->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminalHint,
                         ::testing::Values(HintCase{"AnotherStart", "B", true}, HintCase{"StartedHere", "A", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
