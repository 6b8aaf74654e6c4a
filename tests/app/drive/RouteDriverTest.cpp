// The route driver with traffic in its lane, in process on small roads whose cars the tests
// move: going round a stalled car past which another drives on at the bus's pace, standing
// over in a stop's zone nose to nose with a car coming the other way, and a car that stands
// while the bus is close behind it, between walls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/drive/SceneObjects.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/ScratchDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/ContentFolder.h"
#include "packages/vehicle/VehicleController.h"

namespace ak::test {
namespace {

constexpr float KMH = 3.6f;
constexpr float STEP = 1.0f / 45.0f;
constexpr float BUS_FRONT = 6.4f;  // metres ahead of the bus's origin
constexpr float CAR_HALF = 2.1f;   // half a car's length
constexpr const char* TO_DEPOT = "start the engine\ndrive to Depot\n";

// A route script on the road of `scene`, each frame first calling `eachFrame`; until the
// script is done, it failed, or two minutes passed.
class RoadDrive : public ::testing::Test {
protected:
    void Run(const std::string& scene, const std::string& text, const std::function<void()>& eachFrame) {
        const std::filesystem::path script =
            std::filesystem::path(::testing::TempDir()) / ("road-drive-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script, std::ios::trunc) << text << "quit\n";
        DriveSetup setup;
        setup.script = script.string();
        ScriptedDrive drive(setup);
        ASSERT_TRUE(drive.Load());
        drive.SetReporter([this](const std::string& line) { lines.push_back(line); });
        ASSERT_TRUE(GameSetup("", ContentFolder::Root() + "/../tests/app/drive/" + scene)(runtime));
        bus = PlayerBus::Find();
        ASSERT_NE(bus, nullptr);
        for (int frame = 0; frame < 120 * 45 && !Said("route: quit") && !drive.Stopped(); ++frame) {
            eachFrame();
            drive.BeforeFrame(STEP);
            runtime.Tick(STEP);
            drive.AfterFrame();
        }
        std::filesystem::remove(script);
    }

    static Rigidbody& Car(const std::string& name) {
        std::string error;
        GameObject* car = SceneObjects::Find(name, error);
        EXPECT_NE(car, nullptr) << error;
        return *car->GetComponent<Rigidbody>();
    }
    float Front() const { return bus->transform().position().z + BUS_FRONT; }
    float Over() const { return std::abs(bus->transform().position().x); }
    bool Said(const std::string& start) const {
        return std::any_of(lines.begin(), lines.end(), [&start](const std::string& l) { return l.starts_with(start); });
    }
    std::string Last() const { return lines.empty() ? "" : lines.back(); }

    ScratchDataFolder data;
    Runtime runtime;
    const VehicleController* bus = nullptr;
    std::vector<std::string> lines;
};

// Going round a stalled car, the bus finds the lane past it taken by a car that moves off as
// it comes and keeps its pace. Going round is for what stands: it comes back in behind that
// car and reaches the depot in its lane, not beside it.
TEST_F(RoadDrive, ComesBackBehindTrafficThatDrivesOnAndArrivesInItsLane) {
    Run("PacedRoad.json", TO_DEPOT, [this] {
        Rigidbody& car = Car("Pacer");
        const bool pastDepot = car.transform().position().z > 260.0f;
        const float pace = pastDepot ? 5.0f : bus->speed() / KMH;
        car.SetVelocity(Said("route: going round") ? Vector3(0.0f, 0.0f, pace) : Vec3::Zero);
    });
    ASSERT_TRUE(Said("route: going round what stands ahead")) << "the stalled car was not gone round";
    ASSERT_TRUE(Said("route: in Depot")) << Last();
    EXPECT_LT(Over(), 1.0f) << "arrived beside its lane";
}

// Over in the depot's zone, going round two stalled cars, the bus stands for 3 s nose to nose
// with a car coming the other way. Standing there is not standing in the zone: it drives on
// once the car has gone, comes back in its lane and stops there.
TEST_F(RoadDrive, StandingOverInTheZoneIsNotStoppingInIt) {
    float metAt = -1.0f;
    Run("ZoneRoad.json", std::string(TO_DEPOT) + "stop in the zone\n", [this, &metAt] {
        Rigidbody& car = Car("Oncoming");
        if (metAt < 0.0f && Over() > 3.0f && Front() > 155.0f) {
            metAt = Time::ElapsedTime();
            car.transform().SetPosition({3.8f, 1.3f, Front() + 9.0f + CAR_HALF});
        }
        if (metAt >= 0.0f && Time::ElapsedTime() > metAt + 3.0f) car.transform().SetPosition({3.8f, 1.3f, 600.0f});
    });
    ASSERT_GE(metAt, 0.0f) << "the bus was not over in the zone";
    ASSERT_TRUE(Said("route: stopped in Depot")) << Last();
    EXPECT_LT(Over(), 1.0f) << "stopped beside its lane";
}

// Between walls there is no way round a car that stands once the bus is within 9 m of it, until
// it is 10 m off (as a car whose sensors see the bus does): the bus backs up, the car drives
// off, the bus follows.
TEST_F(RoadDrive, BacksUpFromACarItHoldsWhenThereIsNoWayRound) {
    bool held = false, released = false;
    Run("WalledRoad.json", TO_DEPOT, [this, &held, &released] {
        Rigidbody& car = Car("Held");
        const float gap = car.transform().position().z - CAR_HALF - Front();
        held = held || gap < 9.0f;
        released = released || (held && gap > 10.0f);
        car.SetVelocity(released ? Vector3(0.0f, 0.0f, 5.0f) : Vec3::Zero);
    });
    EXPECT_TRUE(Said("route: no way round what stands ahead, backing up"));
    EXPECT_TRUE(Said("route: in Depot")) << Last();
}

// Queued behind a car that stands before a gate, the bus waits its turn: the gate opens for
// the car at its head and closes at once, again and again (each time a car comes through beyond
// it, and is gone again before the next opening), and each time the gate's line is back the 5 s
// before going round start again.
TEST_F(RoadDrive, WaitsInTheQueueAtAGateThatOpensAndClosesAgain) {
    int openings = 0;
    bool wasOpen = false;
    Run("GateRoad.json", TO_DEPOT, [&] {
        std::string error;
        const GameObject* gate = SceneObjects::Find("Gate", error);
        const bool open = gate && gate->transform().Find("Beam")->position().y > 3.0f;
        if (open && !wasOpen) ++openings;
        wasOpen = open;
        if (GameObject* through = SceneObjects::Find("Beyond", error)) through->transform().SetPosition({0.0f, 0.0f, open ? 152.6f : 600.0f});
    });
    EXPECT_GE(openings, 10) << "the gate opened for its head car again and again";
    EXPECT_FALSE(Said("route: going round")) << Last();
    EXPECT_TRUE(Said("route: drive to Depot: blocked for 60 s")) << Last();
    EXPECT_LT(Front(), 135.0f - CAR_HALF) << "still behind the stalled car";
}

}  // namespace
}  // namespace ak::test
