/*
 * Subscribes handlers to events and action lists, raises them and compares the text or counts they
 * leave behind. Event handlers are removed by object and method or by token, and a raise works on
 * the list as it was at its start. Action lists keep bindings, which name an operation on a
 * handle, apart from listeners added while running; only the bindings outlive RemoveAllListeners
 * or a copy. Tests with a Recorder write to a shared journal.
 */
#include <gtest/gtest.h>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

struct Listener {
    // Borrowed, and shared between listeners so that their entries show the order of the calls.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnTrip() { log->push_back(name); }
    void OnText(const std::string& text) { log->push_back(name + ":" + text); }
};

TEST(Events, ADoubleSubscriptionRunsTwiceAndOneRemovalLeavesOne) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<> e;
    e.Add(&a, &Listener::OnTrip);
    e.Add(&a, &Listener::OnTrip);
    e.Raise();
    EXPECT_EQ(log.size(), 2u);
    e.Remove(&a, &Listener::OnTrip);
    log.clear();
    e.Raise();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST(Events, RemovingAnAbsentPairOrRaisingWithNoSubscribersDoesNothing) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<std::string> e;
    e.Remove(&a, &Listener::OnText);
    e.Raise("x");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(e.HasSubscribers());
}

// In the first raise b still runs although the handler before it has removed it, and late does not
// run although it was added. In the second, the list holds first, a and late; removing b again
// does nothing.
TEST(Events, ARaiseUsesTheListAsItStoodWhenItBegan) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Listener late{&log, "late"};
    Event<> e;
    e.Add([&] {
        log.push_back("first");
        e.Remove(&b, &Listener::OnTrip);      // another handler, later in the list
        e.Add(&late, &Listener::OnTrip);      // added during the raise
    });
    e.Add(&a, &Listener::OnTrip);
    e.Add(&b, &Listener::OnTrip);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "a", "b"}));
    log.clear();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "a", "late"})) << "the second late added in this raise waits";
}

TEST(Events, AHandlerRemovingItselfStillFinishesThatRaise) {
    std::vector<std::string> log;
    Event<> e;
    // Declared before the lambda and captured by reference, because Add returns the token only
    // after the lambda exists. A copy would keep the 0.
    EventToken self = 0;
    self = e.Add([&] {
        log.push_back("self");
        e.Remove(self);
    });
    e.Add([&] { log.push_back("next"); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "next", "next"}));
}

TEST(Events, RemovalTakesTheMostRecentEqualPair) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Event<> e;
    e.Add(&a, &Listener::OnTrip);
    e.Add(&b, &Listener::OnTrip);
    e.Add(&a, &Listener::OnTrip);
    // The list is a, b, a. Taking the last a leaves a, b; taking the first would leave b, a, which
    // the log would show.
    e.Remove(&a, &Listener::OnTrip);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Events, AHandlerOfADestroyedComponentIsSkipped) {
    Runtime rt;
    Journal().clear();
    Recorder& r = AddRecorder(GameObject::Create("o"), "r");
    Event<> e;
    e.Add(&r, &Recorder::Ping);
    Destroy(r.gameObject());
    // Destruction is carried out at the end of a frame, so a tick is needed before the component
    // is really gone.
    rt.Tick(0.02f);
    // Drops the life-cycle entries written so far, so that only a ping from the raise could
    // appear.
    Journal().clear();
    e.Raise();
    EXPECT_TRUE(Journal().empty());
}

TEST(ActionLists, RemovingRunTimeListenersKeepsTheSceneBindings) {
    Runtime rt;
    Journal().clear();
    Recorder& target = AddRecorder(GameObject::Create("target"), "t");
    ActionList<> list;
    list.AddBinding(Ref<Recorder>(target), "Ping");
    int runTime = 0;
    list.AddListener([&] { ++runTime; });
    list.Invoke();
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(runTime, 1);
    // The binding ran in both calls, the listener only in the first.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:ping"), 2);
}

TEST(ActionLists, BindingsGetTheirConstantOrTheListsArgument) {
    Runtime rt;
    GameObject& panel = GameObject::Create("panel");
    ActionList<bool> list;
    list.AddBinding(Ref<GameObject>(panel), "SetActive");                  // takes the list's value
    list.Invoke(false);
    EXPECT_FALSE(panel.activeSelf());
    list.bindings.clear();
    // The list passes false, but the binding's own constant, true, is what reaches SetActive.
    list.AddBinding(Ref<GameObject>(panel), "SetActive", OpArg(true));     // constant wins
    list.Invoke(false);
    EXPECT_TRUE(panel.activeSelf());
}

TEST(ActionLists, ACopyHasTheBindingsButNoRunTimeListeners) {
    Runtime rt;
    Recorder& target = AddRecorder(GameObject::Create("target"), "t");
    ActionList<> list;
    list.AddBinding(Ref<Recorder>(target), "Ping");
    list.AddListener([] {});
    const ActionList<> copy = list;
    EXPECT_EQ(copy.bindings.size(), 1u);
    EXPECT_EQ(copy.ListenerCount(), 0);
}

}  // namespace
}  // namespace ak::test
