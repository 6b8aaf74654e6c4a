// Red-light tickets at the signalised crossing prefab (content/templates/Road/SignalCrossing.json:
// a light on each approach, entry detectors under its stop zone, exit detectors beyond): which
// drives through it are fined, what the ticket does to the bus, and a second red light while
// the ticket is open. The bus of the fixture floats, so the test drives it by its speed; it
// carries at its front the volume tagged "TrafficLamp" that the detectors sense, as the test
// town's bus does.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/core/MoneyManager.h"
#include "game/road/TilangDetector.h"
#include "tests/game/core/BusFixture.h"
#include "tests/game/road/RulesStage.h"

namespace ak::test {
namespace {

constexpr float KMH = 30.0f;
constexpr float STOP_LINE_Z = -6.0f;  // the northbound stop line of a crossing at the origin
constexpr float SPOT_Z = 26.0f;       // where a fined northbound bus is put

struct TicketStage : BusFixture {
    void Stage(const std::string& objects) {
        Build();
        GameObject& probe = GameObject::Create("RedLightProbe", bus->transform());
        probe.SetTag(TilangDetector::LAMP_TAG);
        probe.transform().SetLocalPosition({0.0f, 1.0f, 6.2f});
        auto& box = probe.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({1.0f, 1.0f, 0.4f});
        GameObject::Create("Wallet").AddComponent<MoneyManager>();
        tickets = GameManager::OnTilangStart.Add([this] { ++shown; });
        ASSERT_NE(LoadStage(objects), nullptr);
    }
    ~TicketStage() override { GameManager::OnTilangStart.Remove(tickets); }

    void PlaceAt(float z) { bus->transform().SetPosition({-2.0f, 0.5f, z}); }

    // North at KMH until the bus's middle is at `z`; once the police take control the brakes
    // hold it where it is.
    void DriveNorthTo(float z) {
        for (int frame = 0; frame < 5000 && bus->transform().position().z < z; ++frame) {
            const bool held = !vehicle->canControl;
            body->SetVelocity(held ? Vec3::Zero : Vector3(0.0f, 0.0f, KMH / 3.6f));
            rt.Tick(0.02f);
            if (held) break;
        }
    }
    void Stand(float seconds) {
        body->SetVelocity(Vec3::Zero);
        Seconds(seconds);
    }
    int Whistles() const { return sound->Count(RecordingAudioBackend::Kind::Start, "Police_Peluit"); }

    EventToken tickets = 0;
    int shown = 0;
};

struct DriveCase {
    const char* name;
    const char* northLamp;  // the northbound lamp's fields
    float startZ;           // where the bus's middle starts
    float waitAtZ;          // where it stands for `waitSeconds` on the way (NAN: nowhere)
    float waitSeconds;
    bool registered;        // the red-light flag was up on the way
    int tickets;
};

void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

const DriveCase DRIVES[] = {
    {"ThroughOnRedIsFined", R"({"isRed": true})", -30.0f, NAN, 0.0f, true, 1},
    {"ThroughOnGreenIsNot", R"({"isRed": false})", -30.0f, NAN, 0.0f, false, 0},
    // Its front past the stop line on red, it waits for green: the entry detector goes with the
    // stop zone and takes the registration with it.
    {"WaitingOverTheLineForGreenIsNot", R"({"isRed": true, "redLightDuration": 5})", -30.0f, STOP_LINE_Z - 6.2f + 3.0f,
     6.0f, true, 0},
    // Past the entry detectors already when the light turned red: the exit alone fines nobody.
    {"LeavingOnlyTheExitOnRedIsNot", R"({"isRed": true})", STOP_LINE_Z - 6.2f + 7.0f, NAN, 0.0f, false, 0},
};

class RedLightDrives : public TicketStage, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(RedLightDrives, FineOnlyARedLightRunThroughTheJunction) {
    const DriveCase& c = GetParam();
    Stage(std::string(R"({"name": "Crossing", "template": "Road/SignalCrossing", "set": {"North#TrafficLamp": )") +
          c.northLamp + "}}");
    PlaceAt(c.startZ);
    Frames(2);
    bool registered = false;
    if (!std::isnan(c.waitAtZ)) {
        DriveNorthTo(c.waitAtZ);
        registered = GameManager::masukTilangArea;
        Stand(c.waitSeconds);
    }
    for (int step = 0; step < 40 && bus->transform().position().z < SPOT_Z - 10.0f && vehicle->canControl; ++step) {
        DriveNorthTo(bus->transform().position().z + 1.0f);
        registered = registered || GameManager::masukTilangArea;
    }
    Stand(7.0f);
    EXPECT_EQ(registered, c.registered);
    EXPECT_EQ(shown, c.tickets);
    EXPECT_EQ(Whistles(), c.tickets);
    EXPECT_EQ(vehicle->canControl, c.tickets == 0);
}

INSTANTIATE_TEST_SUITE_P(Crossing, RedLightDrives, ::testing::ValuesIn(DRIVES),
                         [](const auto& info) { return std::string(info.param.name); });

// Running the red: the bus is stopped at once (brake, power cut, control taken) with the
// whistle, put on the ticket spot facing on 3 s later, and 3 s after that the hub shows the
// ticket. Paying it gives control back; the flag stays up through the ticket until green.
TEST_F(TicketStage, TheTicketStopsTheBusPutsItOnTheSpotAndPayingGivesControlBack) {
    Stage(R"({"name": "Crossing", "template": "Road/SignalCrossing", "set": {"North#TrafficLamp": {"isRed": true, "redLightDuration": 30}}})");
    PlaceAt(-30.0f);
    Frames(2);
    DriveNorthTo(SPOT_Z);
    ASSERT_FALSE(vehicle->canControl) << "the police stopped the bus";
    EXPECT_EQ(vehicle->brakeInput, 1.0f);
    EXPECT_TRUE(vehicle->cutGas);
    EXPECT_EQ(Whistles(), 1);
    EXPECT_LT(bus->transform().position().z, 10.0f) << "stopped where it left the exit detector";
    Stand(3.1f);
    EXPECT_TRUE(Vec3::Approximately(bus->transform().position(), {-2.8f, 0.5f, SPOT_Z}, 0.05f));
    EXPECT_TRUE(Vec3::Approximately(bus->transform().forward(), Vec3::Forward, 1e-3f)) << "facing on, north";
    EXPECT_EQ(shown, 0) << "the police scene first";
    EXPECT_EQ(camera->currentView(), VehicleCamera::DOOR);
    Stand(3.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(GameManager::masukTilangArea);

    const int before = MoneyManager::_Instance.Get()->money;
    UIManager::Instance.Get()->BayarTilang();
    EXPECT_EQ(MoneyManager::_Instance.Get()->money, before - 1000);
    EXPECT_TRUE(vehicle->canControl);
    EXPECT_FALSE(vehicle->cutGas);
}

// A second red light while the ticket is open (the bus, held, rolled through another junction
// on red): nothing more happens; one fine pays for it and gives control back.
TEST_F(TicketStage, ASecondRedLightWhileTheTicketIsOpenIsNotFinedAgain) {
    Stage(R"({"name": "Crossing", "template": "Road/SignalCrossing", "set": {"North#TrafficLamp": {"isRed": true, "redLightDuration": 60}}},
             {"name": "Next", "template": "Road/SignalCrossing", "position": [0, 0, 60], "set": {"North#TrafficLamp": {"isRed": true, "redLightDuration": 60}}})");
    PlaceAt(-30.0f);
    Frames(2);
    DriveNorthTo(SPOT_Z);
    Stand(6.1f);
    ASSERT_EQ(shown, 1);
    for (int frame = 0; frame < 300; ++frame) {  // 6 s at 30 km/h: through the next crossing
        body->SetVelocity({0.0f, 0.0f, KMH / 3.6f});
        rt.Tick(0.02f);
    }
    ASSERT_GT(bus->transform().position().z + 6.2f, 60.0f + 9.0f + 1.0f) << "its front left the next exit detector";
    Stand(7.0f);
    EXPECT_EQ(Whistles(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_GT(bus->transform().position().z, 60.0f) << "not put back on a ticket spot";
    const int before = MoneyManager::_Instance.Get()->money;
    UIManager::Instance.Get()->BayarTilang();
    EXPECT_EQ(MoneyManager::_Instance.Get()->money, before - 1000);
    EXPECT_TRUE(vehicle->canControl);
    Stand(7.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(MoneyManager::_Instance.Get()->money, before - 1000);
}

}  // namespace
}  // namespace ak::test
