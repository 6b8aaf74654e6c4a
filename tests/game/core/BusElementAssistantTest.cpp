/*
 * Builds a bus in code, runs it frame by frame and checks its seats, fares, fuel, distance, door,
 * trip events and saved session. The usual order is to write the save records that decide body and
 * tank, call Build, run one frame so the bus starts, and then call the static BusElementAssistant
 * functions or Drive. The save store and the event lists are reached through statics shared with
 * the game code, so a test that listens to an event removes its listener by token before it ends.
 * On the standard body, 8 of the seats passed to Build are kept back, which explains the smaller
 * counts expected here.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;
using M = SaveStoreManager;

// The same store that SaveStoreManager works on, so a record saved here is what the bus reads, and
// what the bus saves can be read back here.
SaveFile& Store() { return SaveFile::Default(); }

// The two flags go into the save store before the bus is built; capacity and fee are what the bus
// must then report.
struct BodyCase {
    const char* name;
    bool sdd;
    bool shdUpgraded;
    int capacity;
    int fee;
};

// Takes WithParamInterface rather than TestWithParam because BusFixture already derives from
// ::testing::Test, and a second Test base would make the class ambiguous.
class BusBodies : public BusFixture, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BusBodies, CapacityAndFareFollowTheChosenBody) {
    // Both flags must be stored before Build, since the bus picks its body from the store when it
    // wakes.
    M::IsSDD(GetParam().sdd);
    M::SHD_Upgraded(GetParam().shdUpgraded);
    Build(40);
    Frames(1);
    // Each successful Chair() call takes a seat, so calling it until it fails both measures the
    // capacity and fills the bus. The bonus below is therefore that of a full bus: 32 passengers
    // at 225 make 7200 on the standard body.
    int seated = 0;
    while (BusElementAssistant::Chair()) ++seated;
    EXPECT_EQ(seated, GetParam().capacity);
    EXPECT_FALSE(BusElementAssistant::ChairAvailable());
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), GetParam().capacity);
    EXPECT_EQ(bus->passengerFee, GetParam().fee);
    EXPECT_EQ(BusElementAssistant::PassengerBonus(), GetParam().capacity * GetParam().fee);
}

// Three bodies from the same 40 chairs: the double decker seats 29 at the higher fare, the
// standard body 40 - 8 = 32, and the upgraded one the full 40 at the standard fare.
INSTANTIATE_TEST_SUITE_P(Bus, BusBodies,
                         ::testing::Values(BodyCase{"DoubleDecker", true, false, 29, 350},
                                           BodyCase{"HighDeck", false, false, 32, 225},
                                           BodyCase{"HighDeckUpgraded", false, true, 40, 225}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusFixture, BonusesOfATripAndTheCapacityLabels) {
    Build(12);
    auto& label = GameObject::Create("Capacity").AddComponent<Text>();
    auto& label2 = GameObject::Create("Capacity2").AddComponent<Text>();
    bus->totalChairLabel = &label;
    bus->totalChairLabel2 = &label2;
    Frames(1);
    EXPECT_EQ(label.text, "04") << "12 seats less the 8 kept back, in two digits";
    EXPECT_EQ(label2.text, "04");
    // The shown distance is 16 times the counted one, so 1.25 reads as 20, and the fixture's
    // bonusDistance of 30 turns that into 600. The telolet scores add up, 1 + 2 = 3, and pay 100
    // each.
    bus->totalDistance = 1.25f;
    BusElementAssistant::IncreaseTeloletScore(1);
    BusElementAssistant::IncreaseTeloletScore(2);
    EXPECT_FLOAT_EQ(BusElementAssistant::TotalDistance(), 20.0f);
    EXPECT_EQ(BusElementAssistant::DistanceBonus(), 600);
    EXPECT_EQ(BusElementAssistant::TeloletBonus(), 300);
}

// With no stored fuel the tank starts at 100 although its maximum is 65. The gauge is capped at
// full, as 100 / 65 would give about 1.54, and percentages are taken of the maximum: 0.15 * 65 =
// 9.75.
TEST_F(BusFixture, AFreshTankHoldsAHundredLitresInASixtyFiveLitreTank) {
    Build();
    Frames(1);
    EXPECT_FLOAT_EQ(BusElementAssistant::Fuel(), 100.0f);
    EXPECT_FLOAT_EQ(BusElementAssistant::MaxFuel(), 65.0f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(BusElementAssistant::GetCapacityByPercentage(0.15f), 9.75f);
    Drive(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(BusElementAssistant::Fuel(), 100.0f) << "standing still burns nothing";
    EXPECT_FLOAT_EQ(BusElementAssistant::Distance(), 0.0f);
}

TEST_F(BusFixture, SixtyKilometresAnHourForAMinuteBurnsSevenLitresAndCountsOneKilometre) {
    Build();
    Frames(1);
    // 3000 frames of 0.02 s at 60 km/h cover one kilometre, which the shown distance multiplies by
    // 16. The tolerances leave room for the rounding summed over so many frames.
    Drive(60.0f, 60.0f);
    EXPECT_NEAR(100.0f - BusElementAssistant::Fuel(), 7.0f, 0.1f);
    EXPECT_NEAR(BusElementAssistant::Distance(), 1.0f, 0.02f);
    EXPECT_NEAR(BusElementAssistant::TotalDistance(), 16.0f, 0.3f);
}

// At 7 litres a minute, 0.2 litres last less than two seconds, so most of the ten-second drive
// happens on an empty tank. That is what makes the counts of one meaningful: an alarm raised on
// each empty frame would be counted hundreds of times.
TEST_F(BusFixture, ADryTankRaisesTheEmptyTankStartOnceAndPlaysTheAlarmOnce) {
    Store().Save(0.2f, M::LAST_FUEL);
    Build();
    int emptied = 0;
    int transactions = 0;
    const EventToken a = GameManager::OnEmptyFuelStart.Add([&] { ++emptied; });
    const EventToken b = GameManager::OnTransactionStart.Add([&] { ++transactions; });
    Frames(1);
    Drive(60.0f, 10.0f);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(transactions, 1);
    EXPECT_EQ(sound->Count(Kind::Start, "Empty_Fuel"), 1);
    // The last burning frame may take the fuel slightly below zero, so the level is compared with
    // LE, while the gauge must read exactly 0.
    EXPECT_LE(BusElementAssistant::Fuel(), 0.0f);
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
    GameManager::OnEmptyFuelStart.Remove(a);
    GameManager::OnTransactionStart.Remove(b);
}

// No driving is needed here: a tank loaded at zero raises the event in the first frame. The
// listener is added between Build and that frame to catch it, and ten more frames show that it is
// not raised again.
TEST_F(BusFixture, AStoredEmptyTankOpensTheOfferOnTheFirstFrame) {
    Store().Save(0.0f, M::LAST_FUEL);
    Build();
    int emptied = 0;
    const EventToken token = GameManager::OnEmptyFuelStart.Add([&] { ++emptied; });
    Frames(1);
    EXPECT_EQ(emptied, 1);
    Frames(10);
    EXPECT_EQ(emptied, 1);
    GameManager::OnEmptyFuelStart.Remove(token);
}

TEST_F(BusFixture, TheDoorHoldsTheBusShowsTheDoorViewAndClearsTheStopsRunTimeActions) {
    Build();
    Frames(1);
    // A view other than DOOR is chosen first, so the test can tell that opening the door remembers
    // it in camID and closing goes back to it.
    camera->SwitchView(VehicleCamera::TOP);
    GameObject& stop = GameObject::Create("Halte");
    Component& stopComponent = stop.AddComponent<Component>();
    ActionList<> stopList;
    int boarded = 0;
    stopList.AddListener([&] { ++boarded; });
    // OnDoorOpen is a static that pairs the stop with a pointer to its action list. The list is a
    // local of this test, so the pair is emptied at the end, before the pointer would dangle.
    BusElementAssistant::OnDoorOpen = {Ref<Component>(stopComponent), &stopList};
    BusElementAssistant::ToggleDoorButton(true);
    int opened = 0;
    int closed = 0;
    const EventToken o = BusElementAssistant::OnBusDoorOpen.Add([&] { ++opened; });
    const EventToken c = BusElementAssistant::OnBusDoorClose.Add([&] { ++closed; });

    // Opening runs the stop's actions once and holds the bus: full brake, gas cut, controls off.
    // The button's picture shows what the next press does, so an open door shows "door-close".
    BusElementAssistant::ToggleDoor();
    EXPECT_TRUE(BusElementAssistant::DoorOpen());
    EXPECT_EQ(boarded, 1);
    EXPECT_EQ(camera->currentView(), VehicleCamera::DOOR);
    EXPECT_EQ(bus->camID, VehicleCamera::TOP);
    EXPECT_EQ(vehicle->brakeInput, 1.0f);
    EXPECT_TRUE(vehicle->cutGas);
    EXPECT_FALSE(vehicle->canControl);
    EXPECT_EQ(UIManager::Instance.Get()->doorBtnImg.Get()->sprite, "door-close");
    EXPECT_FLOAT_EQ(bus->doorAnim.Get()->GetFloat("speed"), 1.0f);
    EXPECT_TRUE(bus->doorAnim.Get()->GetCurrentAnimatorStateInfo(0).IsName("Door"));

    // Closing undoes the hold, hides the button and empties the stop's list. The same door
    // animation serves both ways: its speed parameter goes from 1 to -1, so it runs backwards.
    BusElementAssistant::ToggleDoor();
    EXPECT_FALSE(BusElementAssistant::DoorOpen());
    EXPECT_EQ(camera->currentView(), VehicleCamera::TOP);
    EXPECT_FALSE(doorButton->activeSelf());
    EXPECT_EQ(stopList.ListenerCount(), 0);
    EXPECT_TRUE(vehicle->canControl);
    EXPECT_FALSE(vehicle->cutGas);
    EXPECT_FLOAT_EQ(bus->doorAnim.Get()->GetFloat("speed"), -1.0f);
    EXPECT_EQ(UIManager::Instance.Get()->doorBtnImg.Get()->sprite, "door-open");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sound->Count(Kind::Start, "Bus_Door"), 2);

    // The third toggle opens the door again, but the list was emptied on closing, so the boarding
    // count stays at 1.
    BusElementAssistant::ToggleDoor();
    EXPECT_EQ(boarded, 1) << "nobody boards again until the stop is populated again";
    BusElementAssistant::OnBusDoorOpen.Remove(o);
    BusElementAssistant::OnBusDoorClose.Remove(c);
    BusElementAssistant::OnDoorOpen = {};
}

// Passenger looks for the resume step: one template, kept outside the scenes.
PassengerBehaviour& PassengerLook() {
    GameObject& look = Runtime::Current().CreateDetachedObject("Penumpang");
    return look.AddComponent<PassengerBehaviour>();
}

// The records are written before the bus exists and are applied by ContinueLastSession, which
// needs a passenger look from AIManager to create the figures. They become children of the bus, so
// counting its child components checks the figures separately from the seat counter.
TEST_F(BusFixture, ResumingSeatsTheStoredPassengersAndPlacesTheBus) {
    Store().Save(std::int32_t{5}, M::LAST_PASSENGER);
    Store().Save(0.75f, M::LAST_DISTANCE);
    Store().Save(std::int32_t{3}, M::LAST_TELOLET);
    Store().Save(glm::vec3(100, 0, 50), M::LAST_POS);
    Build();
    GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(PassengerLook());
    Frames(1);
    BusElementAssistant::ContinueLastSession();
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 5);
    EXPECT_EQ(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 5u);
    EXPECT_FLOAT_EQ(BusElementAssistant::Distance(), 0.75f);
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 3);
    EXPECT_EQ(bus->transform().position(), (Vector3{100, 0, 50}));
}

TEST_F(BusFixture, AResumedRecordBeyondTheSeatsLeavesTheExtraPassengersUncounted) {
    Store().Save(std::int32_t{12}, M::LAST_PASSENGER);
    Build(18);  // 10 seats on the standard body
    GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(PassengerLook());
    Frames(1);
    // Twelve stored passengers meet 18 - 8 = 10 seats, so two find no place. Both the counter and
    // the figures under the bus must stop at ten.
    BusElementAssistant::ContinueLastSession();
    Frames(1);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 10);
    EXPECT_EQ(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 10u);
}

TEST_F(BusFixture, AtTheTerminalPassengersGetOffHalfASecondApart) {
    Build();
    GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(PassengerLook());
    // Storing the passenger record after Build is still early enough, because it is needed no
    // sooner than the resume step.
    Store().Save(std::int32_t{3}, M::LAST_PASSENGER);
    Frames(1);
    BusElementAssistant::ContinueLastSession();
    // The figures are collected before the trip ends, so each one stays in the list even if
    // getting off takes it out of the bus's hierarchy.
    const auto passengers = bus->gameObject().GetComponentsInChildren<PassengerBehaviour>();
    GameManager::EndTrip();
    std::vector<int> offAtFrame;
    for (int frame = 1; frame <= 100; ++frame) {
        rt.Tick(0.02f);
        const auto off = std::count_if(passengers.begin(), passengers.end(), [](auto* p) { return p->isDrop; });
        // At most one entry is added per frame. Half a second is 25 frames of 0.02 s, hence 25, 50
        // and 75; three passengers leaving together would be recorded as 25, 26 and 27 and fail
        // the comparison.
        if (static_cast<std::size_t>(off) > offAtFrame.size()) offAtFrame.push_back(frame);
    }
    EXPECT_EQ(offAtFrame, (std::vector<int>{25, 50, 75}));
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 3) << "seats stay taken until the next trip starts";
    GameManager::StartTrip();
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 0);
}

// Ending a trip erases what belongs to that trip, such as place, counters and starting terminal,
// but keeps the fuel and the map, which outlast it. Starting a trip sets the distance back to
// zero.
TEST_F(BusFixture, TripEventsResetAndEraseTheResumeRecordOnlyWhileEnabled) {
    Store().Save(glm::vec3(1, 2, 3), M::LAST_POS);
    Store().Save("Terminal Bandung", M::START_SESSION);
    Store().Save(42.0f, M::LAST_FUEL);
    Store().Save("万隆", M::LAST_MAP);
    Build();
    Frames(1);
    bus->totalDistance = 3.0f;
    GameManager::StartTrip();
    EXPECT_FLOAT_EQ(BusElementAssistant::Distance(), 0.0f);
    GameManager::EndTrip();
    for (auto key : {M::LAST_POS, M::LAST_ROT, M::LAST_DISTANCE, M::LAST_PASSENGER, M::LAST_TELOLET, M::START_SESSION}) {
        EXPECT_FALSE(Store().Exists(key)) << key;
    }
    EXPECT_TRUE(Store().Exists(M::LAST_FUEL));
    EXPECT_TRUE(Store().Exists(M::LAST_MAP));

    // A disabled bus must be deaf to the hub, so the distance of 5 survives a StartTrip that would
    // otherwise reset it.
    bus->SetEnabled(false);
    bus->totalDistance = 5.0f;
    GameManager::StartTrip();
    EXPECT_FLOAT_EQ(bus->totalDistance, 5.0f) << "a disabled bus hears nothing";
}

TEST_F(BusFixture, EndingTheDriveStoresTheCountersAndThePlayTime) {
    Build();
    GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(PassengerLook());
    Store().Save(std::int32_t{2}, M::LAST_PASSENGER);
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
    // Play time is measured on the wall clock, not in ticks, so the test supplies the clock. It
    // must be set before the first frame, where the bus notes the starting time.
    rt.SetWallClock([&] { return start; });
    Frames(1);
    BusElementAssistant::ContinueLastSession();
    BusElementAssistant::IncreaseTeloletScore(4);
    // 36 km/h is 10 m/s, so ten seconds cover 100 m. At 7 litres a kilometre that burns 0.7
    // litres.
    Drive(36.0f, 10.0f);  // 0.1 km
    rt.SetWallClock([&] { return start + std::chrono::minutes(95) + std::chrono::seconds(7); });
    // Switching the object off is what triggers the save. The clock was moved on 95 minutes and 7
    // seconds beforehand, which must come back as 1 hour, 35 minutes and 7 seconds.
    bus->gameObject().SetActive(false);

    EXPECT_NEAR(Store().Load<float>(M::LAST_DISTANCE), 0.1f, 0.002f);
    EXPECT_NEAR(Store().Load<float>(M::LAST_FUEL), 100.0f - 0.7f, 0.02f);
    EXPECT_EQ(Store().Load<std::int32_t>(M::LAST_PASSENGER), 2);
    EXPECT_EQ(Store().Load<std::int32_t>(M::LAST_TELOLET), 4);
    const TimeSpan played = M::PlayTime();
    EXPECT_EQ(played.Hours(), 1);
    EXPECT_EQ(played.Minutes(), 35);
    EXPECT_EQ(played.Seconds(), 7);
}

// Scene set-up that switches the bus off before its first frame: it has read no tank and
// started no play clock, so what the store holds stays.
TEST_F(BusFixture, ABusDisabledBeforeItsFirstFrameSavesNothing) {
    Store().Save(40.0f, M::LAST_FUEL);
    Store().Save(std::int32_t{3}, M::LAST_PASSENGER);
    M::PlayTime(TimeSpan::FromSeconds(125));
    // The clock stands decades past its epoch, so a session wrongly measured from an unset start
    // would swamp the stored 125 seconds. They must read back as 2 minutes and 5 seconds.
    rt.SetWallClock([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)); });
    Build();
    bus->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Store().Load<float>(M::LAST_FUEL), 40.0f);
    EXPECT_EQ(Store().Load<std::int32_t>(M::LAST_PASSENGER), 3);
    const TimeSpan played = M::PlayTime();
    EXPECT_EQ(played.Minutes(), 2);
    EXPECT_EQ(played.Seconds(), 5);
    EXPECT_EQ(played.Hours(), 0);
}

}  // namespace
}  // namespace ak::test
