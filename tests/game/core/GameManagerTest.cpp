/*
 * Checks which hub events each GameManager call raises and in what order, and how the ticket scene
 * is staged and cleared around the bus. HubJournal listens to the hub's events while it lives and
 * writes their names into one list, so comparing that list catches wrong order, missing events and
 * extra ones together. The plain calls run from a table without a bus, while the two ticket calls
 * need one and use BusFixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

// Records which hub events fire, in order, while it lives.
class HubJournal {
public:
    // Subscribes to the events in a different order from the one they are raised in, which does
    // not matter: the list follows the order of raising.
    HubJournal() {
        Watch(GameManager::OnTransactionStart, "TransactionStart");
        Watch(GameManager::OnTollPaymentStart, "TollPaymentStart");
        Watch(GameManager::OnTransactionEnd, "TransactionEnd");
        Watch(GameManager::OnTollPaymentEnd, "TollPaymentEnd");
        Watch(GameManager::OnTripEnd, "TripEnd");
        Watch(GameManager::OnTripStart, "TripStart");
        Watch(GameManager::OnTilangEnd, "TilangEnd");
        Watch(GameManager::OnTilangStart, "TilangStart");
        Watch(GameManager::OnEmptyFuelEnd, "EmptyFuelEnd");
        Watch(GameManager::OnEmptyFuelStart, "EmptyFuelStart");
        // The traffic events carry a text, so their type differs from the plain ones and they need
        // their own list. The text is appended to the name, giving for example
        // "TrafficStuck:macet", so the argument is checked as well.
        traffic_.push_back({&GameManager::OnTrafficStuck, GameManager::OnTrafficStuck.Add([this](const std::string& t) {
                                events.push_back("TrafficStuck:" + t);
                            })});
        traffic_.push_back({&GameManager::OnTrafficEnd, GameManager::OnTrafficEnd.Add([this](const std::string& t) {
                                events.push_back("TrafficEnd:" + t);
                            })});
    }
    // The callbacks hold a pointer to this journal and the events are static, so they would call
    // into a dead object if they were not removed here.
    ~HubJournal() {
        for (auto& [event, token] : plain_) event->Remove(token);
        for (auto& [event, token] : traffic_) event->Remove(token);
    }
    std::vector<std::string> events;

private:
    // Keeps the event's address beside the token, because a token has to be handed back to the
    // event that issued it. The name is kept as a bare pointer, which is enough for the string
    // literals passed in.
    void Watch(Event<>& e, const char* name) { plain_.push_back({&e, e.Add([this, name] { events.push_back(name); })}); }
    std::vector<std::pair<Event<>*, EventToken>> plain_;
    std::vector<std::pair<Event<std::string>*, EventToken>> traffic_;
};

struct RaiseCase {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> events;
};

// Needs no game fixture: the calls in the table raise static events and work with no hub object or
// bus built.
class HubRaises : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(HubRaises, TheGenericTransactionComesBeforeTheSpecificEvent) {
    HubJournal journal;
    GetParam().raise();
    EXPECT_EQ(journal.events, GetParam().events);
}

// Fuel and toll calls raise two events, the general transaction first, so a listener to the
// general event has reacted before the specific one arrives. Trip and traffic calls raise just
// their own.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubRaises,
    ::testing::Values(
        RaiseCase{"StartTransaction", GameManager::StartTransaction, {"TransactionStart"}},
        RaiseCase{"EndTransaction", GameManager::EndTransaction, {"TransactionEnd"}},
        RaiseCase{"StartTrip", GameManager::StartTrip, {"TripStart"}},
        RaiseCase{"EndTrip", GameManager::EndTrip, {"TripEnd"}},
        RaiseCase{"StartEmptyFuel", GameManager::StartEmptyFuel, {"TransactionStart", "EmptyFuelStart"}},
        RaiseCase{"EndEmptyFuel", GameManager::EndEmptyFuel, {"TransactionEnd", "EmptyFuelEnd"}},
        RaiseCase{"StartTollPayment", GameManager::StartTollPayment, {"TransactionStart", "TollPaymentStart"}},
        RaiseCase{"PaidTollPayment", GameManager::PaidTollPayment, {"TransactionEnd", "TollPaymentEnd"}},
        RaiseCase{"StartTrafficStuck", [] { GameManager::StartTrafficStuck("macet"); }, {"TrafficStuck:macet"}},
        RaiseCase{"EndTrafficStuck", [] { GameManager::EndTrafficStuck("lancar"); }, {"TrafficEnd:lancar"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusFixture, TheTicketSceneIsStagedBesideTheBusAndTheTicketStartsThreeSecondsLater) {
    Build();
    Frames(1);
    // With the bus turned to face +X, its left is +Z. The offset of 2 left and 5.5 ahead therefore
    // lands at 10 + 5.5 = 15.5 and 20 + 2 = 22, which an offset applied without the rotation would
    // miss.
    bus->transform().SetPositionAndRotation({10, 0, 20}, Quat::Euler(0, 90, 0));  // facing +X
    camera->SwitchView(VehicleCamera::CHASE);
    // EndTilang returns to the view in camID, so it is set along with the current view.
    bus->camID = VehicleCamera::CHASE;
    HubJournal journal;
    GameManager::StartTilang();
    EXPECT_EQ(journal.events, std::vector<std::string>{"TransactionStart"});
    EXPECT_EQ(camera->currentView(), VehicleCamera::DOOR);
    EXPECT_FALSE(bus->supirGO.Get()->activeSelf());
    GameObject& tilang = *bus->sceneTilangGO.Get();
    EXPECT_TRUE(tilang.activeSelf());
    EXPECT_EQ(tilang.transform().parent(), nullptr) << "detached again, keeping its place";
    EXPECT_TRUE(Vec3::Approximately(tilang.transform().position(), {15.5f, 0, 22}, 1e-3f));

    // Stops at 2.9 s and again at 3.1 s, on either side of the three-second delay, so the test
    // does not depend on the exact frame.
    Seconds(2.9f);
    EXPECT_EQ(journal.events.size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"TransactionStart", "TilangStart"}));

    GameManager::EndTilang();
    EXPECT_TRUE(bus->supirGO.Get()->activeSelf());
    EXPECT_FALSE(tilang.activeSelf());
    EXPECT_EQ(camera->currentView(), VehicleCamera::CHASE);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"TransactionStart", "TilangStart", "TransactionEnd", "TilangEnd"}));
}

TEST_F(BusFixture, EndTilangWithoutATicketStillRestoresTheScene) {
    Build();
    Frames(1);
    camera->SwitchView(VehicleCamera::TOP);
    // The saved view differs from the current one on purpose: ending up in CABIN shows that
    // EndTilang reads camID and does not just leave the camera alone.
    bus->camID = VehicleCamera::CABIN;
    // Hides the driver by hand, as a started ticket would, so that his return can be seen. Both
    // end events are raised even though no ticket began.
    bus->supirGO.Get()->SetActive(false);
    HubJournal journal;
    GameManager::EndTilang();
    EXPECT_TRUE(bus->supirGO.Get()->activeSelf());
    EXPECT_EQ(camera->currentView(), VehicleCamera::CABIN);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"TransactionEnd", "TilangEnd"}));
}

}  // namespace
}  // namespace ak::test
