// The route driver with traffic in its lane, in process on small roads whose cars the tests
// move: going round a stalled car past which another drives on at the bus's pace, and a car
// that stands while the bus is close behind it, between walls.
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
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/ContentFolder.h"
#include "packages/vehicle/VehicleController.h"

namespace ak::test {
namespace {

constexpr float KMH = 3.6f;
constexpr float STEP = 1.0f / 45.0f;
constexpr float DEPOT_Z = 250.0f;

// "start the engine", "drive to Depot" on the road of `scene`, each frame first moving the
// scene's car `carName` as `move` says; until the bus is in the depot, the drive failed, or
// two minutes passed.
class RoadDrive : public ::testing::Test {
protected:
    using Move = std::function<Vector3(const VehicleController& bus, const Rigidbody& car)>;

    void Run(const std::string& scene, const std::string& carName, const Move& move) {
        const std::filesystem::path script =
            std::filesystem::path(::testing::TempDir()) / ("road-drive-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script, std::ios::trunc) << "start the engine\ndrive to Depot\n";
        DriveSetup setup;
        setup.script = script.string();
        ScriptedDrive drive(setup);
        ASSERT_TRUE(drive.Load());
        drive.SetReporter([this](const std::string& line) { lines.push_back(line); });
        ASSERT_TRUE(GameSetup("", ContentFolder::Root() + "/../tests/app/drive/" + scene)(runtime));
        bus = PlayerBus::Find();
        ASSERT_NE(bus, nullptr);
        std::string error;
        GameObject* car = SceneObjects::Find(carName, error);
        ASSERT_NE(car, nullptr) << error;
        Rigidbody& body = *car->GetComponent<Rigidbody>();
        for (int frame = 0; frame < 120 * 45 && !Said("route: in Depot") && !drive.Stopped(); ++frame) {
            body.SetVelocity(move(*bus, body));
            drive.BeforeFrame(STEP);
            runtime.Tick(STEP);
            drive.AfterFrame();
        }
        std::filesystem::remove(script);
    }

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
    Run("PacedRoad.json", "Pacer", [this](const VehicleController& b, const Rigidbody& car) {
        if (!Said("route: going round")) return Vec3::Zero;
        const bool pastDepot = car.transform().position().z > DEPOT_Z + 10.0f;
        return Vector3(0.0f, 0.0f, pastDepot ? 5.0f : b.speed() / KMH);
    });
    ASSERT_TRUE(Said("route: going round what stands ahead")) << "the stalled car was not gone round";
    ASSERT_TRUE(Said("route: in Depot")) << Last();
    EXPECT_LT(std::abs(bus->transform().position().x), 1.0f) << "arrived beside its lane";
}

// Between walls there is no way round a car that stands once the bus is within 9 m of it, until
// it is 10 m off (as a car whose sensors see the bus does): the bus backs up, the car drives
// off, the bus follows.
TEST_F(RoadDrive, BacksUpFromACarItHoldsWhenThereIsNoWayRound) {
    bool held = false, released = false;
    Run("WalledRoad.json", "Held", [&held, &released](const VehicleController& b, const Rigidbody& car) {
        const float gap = car.transform().position().z - 2.1f - (b.transform().position().z + 6.4f);
        held = held || gap < 9.0f;
        released = released || (held && gap > 10.0f);
        return released ? Vector3(0.0f, 0.0f, 5.0f) : Vec3::Zero;
    });
    EXPECT_TRUE(Said("route: no way round what stands ahead, backing up"));
    EXPECT_TRUE(Said("route: in Depot")) << Last();
}

}  // namespace
}  // namespace ak::test
