/*
 * Covers calling operations by name: a broadcast down a hierarchy, and the report written when a
 * name or argument does not fit. The switch components store the name of the object they receive,
 * which shows who was reached and with what. The bad calls are a table run through one
 * parameterised test, using the shared journal to prove that nothing ran and a log capture to
 * count the lines written.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

class WaypointSwitch : public Component {
public:
    std::vector<std::string> received;
    static void Describe(TypeInfo<WaypointSwitch>& t) { t.Operation("SetWaypoint", &WaypointSwitch::SetWaypoint); }
    // A null target is stored as the word "null", so such a call would show up in the comparison
    // instead of crashing the test.
    void SetWaypoint(GameObject* waypoint) { received.push_back(waypoint ? waypoint->name() : "null"); }
};

// Declares the operation through its base.
class DerivedSwitch : public WaypointSwitch {
public:
    // DerivedSwitch declares no operation itself, so its "wp7" below depends on the lookup
    // following the declared base.
    static void Describe(TypeInfo<DerivedSwitch>& t) { t.Base<WaypointSwitch>(); }
};

class Unrelated : public Component {
public:
    int calls = 0;
};

TEST(Broadcast, ReachesEveryDeclaringComponentInTheActiveSubtreeAndNoOther) {
    Runtime rt;
    GameObject& bus = GameObject::Create("bus");
    auto& onRoot = bus.AddComponent<WaypointSwitch>();
    bus.AddComponent<Unrelated>();
    GameObject& child = GameObject::Create("child", bus.transform());
    auto& onChild = child.AddComponent<DerivedSwitch>();
    GameObject& hidden = GameObject::Create("hidden", bus.transform());
    auto& onHidden = hidden.AddComponent<WaypointSwitch>();
    // The object stays a child of the bus, so its inactive state is the one thing that keeps the
    // broadcast from it.
    hidden.SetActive(false);
    GameObject& outside = GameObject::Create("outside");
    auto& onOutside = outside.AddComponent<WaypointSwitch>();
    GameObject& waypoint = GameObject::Create("wp7");

    // The argument travels as an object id, yet SetWaypoint takes a pointer: the call has to
    // resolve the id to the object named "wp7".
    bus.BroadcastMessage("SetWaypoint", OpArg(waypoint.Id()));

    EXPECT_EQ(onRoot.received, std::vector<std::string>{"wp7"});
    EXPECT_EQ(onChild.received, std::vector<std::string>{"wp7"});
    EXPECT_TRUE(onHidden.received.empty());
    EXPECT_TRUE(onOutside.received.empty());
}

struct BadCall {
    const char* name;
    std::function<void(GameObject&, Recorder&)> call;
    std::vector<std::string> fragments;  // all in the one line written
};

class BadInput : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadInput, WritesOneClearLineAndDoesNothing) {
    Runtime rt;
    Journal().clear();
    GameObject& o = GameObject::Create("o");
    Recorder& r = AddRecorder(o, "r");
    // Drops what the recorder wrote while it was being added, such as "r:create".
    Journal().clear();
    LogCapture log;
    GetParam().call(o, r);
    // Three ticks of 0.5 s go far beyond the 0.1 s delays in the table, so a call scheduled by
    // mistake would have time to run or to report a second line.
    for (int i = 0; i < 3; ++i) rt.Tick(0.5f);

    ASSERT_EQ(log.Lines().size(), 1u);
    for (const std::string& fragment : GetParam().fragments) EXPECT_TRUE(log.Contains(fragment)) << fragment;
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:ping"), 0);
    EXPECT_FALSE(r.IsInvoking());
}

// Recorder declares "Ping" and not "Pong", so three cases fail on the name. The last one finds
// Ping but passes an int to a method without parameters.
const BadCall BAD_CALLS[] = {
    {"InvokeUnknown", [](GameObject&, Recorder& r) { r.Invoke("Pong", 0.1f); }, {"Recorder", "Pong"}},
    {"InvokeRepeatingUnknown", [](GameObject&, Recorder& r) { r.InvokeRepeating("Pong", 0.1f, 0.1f); },
     {"Recorder", "Pong"}},
    {"BroadcastUnknown", [](GameObject& o, Recorder&) { o.BroadcastMessage("Pong"); }, {"'o'", "Pong"}},
    {"BroadcastWithTheWrongArgument", [](GameObject& o, Recorder&) { o.BroadcastMessage("Ping", OpArg(3)); },
     {"Recorder.Ping", "int"}},
};

INSTANTIATE_TEST_SUITE_P(Runtime, BadInput, ::testing::ValuesIn(BAD_CALLS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
