/*
 * Drives an untagged car and a "Player"-tagged bus through a trigger zone and checks which of them
 * raise the detector's enter and exit events. The fixture builds the zone, each pass moves one
 * vehicle in and out with a physics step after each move, and listeners append to a shared list
 * whose order is compared at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/traffic/PlayerDetector.h"
#include "tests/game/traffic/TrafficStage.h"

namespace ak::test {
namespace {

struct PlayerDetectorTest : TrafficStage {
    PlayerDetector& zone = MakeZone();
    std::vector<std::string> heard;

    static PlayerDetector& MakeZone() {
        GameObject& o = GameObject::Create("Zone");
        o.AddComponent<BoxCollider>().SetTrigger(true);
        return o.AddComponent<PlayerDetector>();
    }
    static GameObject& Vehicle(const std::string& tag) {
        GameObject& o = GameObject::Create(tag);
        o.SetTag(tag);
        o.transform().SetPosition({0, 0, -20});
        // Kinematic, so gravity and contacts don't move the vehicle between the positions set by
        // the test.
        o.AddComponent<Rigidbody>().SetKinematic(true);
        o.AddComponent<BoxCollider>();
        return o;
    }
    // Into the zone and out again.
    void Pass(GameObject& vehicle) {
        vehicle.transform().SetPosition(Vec3::Zero);
        // Without a step here the vehicle would jump to z = 20 with no step seeing it inside the
        // zone.
        Step();
        vehicle.transform().SetPosition({0, 0, 20});
        Step();
    }
};

TEST_F(PlayerDetectorTest, TheBusPassingTwiceRunsEnterExitEnterExitAndTrafficNothing) {
    zone.OnPlayerEnter.AddListener([this] { heard.push_back("enter"); });
    zone.OnPlayerExit.AddListener([this] { heard.push_back("exit"); });
    zone.OnPlayerEnter.AddBinding(Ref<PlayerDetector>(zone), "DebugLog", std::string("register player"));
    LogCapture log;
    GameObject& car = Vehicle("Untagged");
    GameObject& bus = Vehicle("Player");
    Pass(car);
    Pass(bus);
    Pass(car);
    Pass(bus);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
    // Only the enter event carries the log binding, so two bus passes give two lines, not four.
    EXPECT_EQ(log.Count("register player"), 2);
}

}  // namespace
}  // namespace ak::test
