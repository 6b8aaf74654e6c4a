/*
 * Records the callbacks that components receive and compares their order with an expected list,
 * case by case. Each case script builds and changes objects in a fresh runtime, and the recorders
 * write "name:callback" into one shared journal, which has to be cleared before a case. Creation
 * and enabling happen as soon as an object is active and no construction scope is open, while
 * start and update need a tick. The last tests cover an object that destroys itself on creation
 * and the delivery of focus and quit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

using Script = std::function<void(Runtime&)>;

// The name also becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores. The expected list is the beginning of the journal; entries after it are not
// compared.
struct LifecycleCase {
    const char* name;
    Script script;
    std::vector<std::string> expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksRunInOrder) {
    Journal().clear();
    {
        Runtime rt;
        GetParam().script(rt);
    }
    // Tear-down callbacks of the runtime's end are not part of the case.
    const auto& expected = GetParam().expected;
    // Must stop the test on failure, because the next check reads that many entries from the
    // journal and would run past its end.
    ASSERT_GE(Journal().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + static_cast<long>(expected.size())),
              expected);
}

// Activates another object from its OnEnable, so that one tree's activation runs inside another's.
class Activator : public Component {
public:
    // Has to be set before the component is enabled, as OnEnable uses it without a check.
    GameObject* other = nullptr;

protected:
    void OnEnable() override { other->SetActive(true); }
};

const LifecycleCase CASES[] = {
    {"CreatedActive",
     [](Runtime& rt) {
         AddRecorder(GameObject::Create("a"), "a");
         // Two ticks give one start and two updates: start belongs to the first tick only.
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {"a:create", "a:enable", "a:start", "a:update", "a:update"}},
    {"TreeBuiltInScopeCreatesAllBeforeEnabling",
     [](Runtime&) {
         // Callbacks are held back until the scope closes at the end of the script. Without it,
         // the root would be enabled before the child was created.
         Runtime::ConstructionScope scope;
         GameObject& root = GameObject::Create("root");
         AddRecorder(root, "root");
         AddRecorder(GameObject::Create("child", root.transform()), "child");
     },
     {"root:create", "child:create", "root:enable", "child:enable"}},
    {"RootsBuiltInOneScopeAreOneCreation",
     [](Runtime&) {
         Runtime::ConstructionScope scope;
         AddRecorder(GameObject::Create("first"), "first");
         AddRecorder(GameObject::Create("second"), "second");
     },
     {"first:create", "second:create", "first:enable", "second:enable"}},
    {"CreatedInactiveWaitsForActivation",
     [](Runtime& rt) {
         GameObject& o = GameObject::Create("o");
         // Switched off before the recorder is added, so even its create callback waits. The
         // "activate" marker comes first in the journal, which shows that the tick before it
         // called nothing.
         o.SetActive(false);
         AddRecorder(o, "o");
         rt.Tick(0.02f);
         Journal().push_back("activate");
         o.SetActive(true);
         rt.Tick(0.02f);
     },
     {"activate", "o:create", "o:enable", "o:start", "o:update"}},
    {"ComponentDisabledAndEnabled",
     [](Runtime& rt) {
         Recorder& r = AddRecorder(GameObject::Create("o"), "o");
         rt.Tick(0.02f);
         r.SetEnabled(false);
         rt.Tick(0.02f);
         // Enabling again brings enable and update but no second create or start. The tick in
         // between, with the component disabled, adds no entry.
         r.SetEnabled(true);
         rt.Tick(0.02f);
     },
     {"o:create", "o:enable", "o:start", "o:update", "o:disable", "o:enable", "o:update"}},
    {"SubtreeDeactivatedAndReactivatedInHierarchyOrder",
     [](Runtime& rt) {
         GameObject& root = GameObject::Create("root");
         AddRecorder(root, "root");
         GameObject& child = GameObject::Create("child", root.transform());
         AddRecorder(child, "child");
         AddRecorder(GameObject::Create("grandchild", child.transform()), "grandchild");
         rt.Tick(0.02f);
         // Drops the entries from building the tree and from its first frame, leaving only those
         // of the switch off and on.
         Journal().clear();
         root.SetActive(false);
         rt.Tick(0.02f);
         // Parents come before children in both directions, and the calls are made at once: no
         // tick follows.
         root.SetActive(true);
     },
     {"root:disable", "child:disable", "grandchild:disable", "root:enable", "child:enable", "grandchild:enable"}},
    {"DestroyedDuringOwnUpdate",
     [](Runtime& rt) {
         Recorder& r = AddRecorder(GameObject::Create("o"), "o");
         // The object outlives its own update; disable and destroy follow once that callback is
         // done.
         r.onUpdate = [](Recorder& self) { Destroy(self.gameObject()); };
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {"o:create", "o:enable", "o:start", "o:update", "o:disable", "o:destroy"}},
    {"StartOnlyWhileEnabledAndBeforeFirstUpdate",
     [](Runtime& rt) {
         GameObject& o = GameObject::Create("o");
         Recorder& r = AddRecorder(o, "o");
         // Disabled right after its first enable, so two ticks pass without a start. The start
         // comes in the first tick after enabling, just before the update.
         r.SetEnabled(false);
         rt.Tick(0.02f);
         rt.Tick(0.02f);
         r.SetEnabled(true);
         rt.Tick(0.02f);
         r.SetEnabled(false);
         // Switching off and on after the start logs both changes, yet the next tick only updates.
         r.SetEnabled(true);
         rt.Tick(0.02f);
     },
     {"o:create", "o:enable", "o:disable", "o:enable", "o:start", "o:update", "o:disable", "o:enable", "o:update"}},
    {"TreeActivatedFromAnotherTreesOnEnable",
     [](Runtime&) {
         GameObject& other = GameObject::Create("other");
         other.SetActive(false);
         AddRecorder(other, "b");
         AddRecorder(GameObject::Create("b2", other.transform()), "b2");
         GameObject& root = GameObject::Create("root");
         // The tree is built while inactive, so that the one activation below covers all of it.
         root.SetActive(false);
         AddRecorder(root, "a");
         // Added after the recorder, so "a:enable" is logged before this component activates the
         // other tree. That tree is created and enabled in full, b and b2, before the outer
         // activation goes on to "a2:enable".
         root.AddComponent<Activator>().other = &other;
         AddRecorder(GameObject::Create("a2", root.transform()), "a2");
         root.SetActive(true);
     },
     {"a:create", "a2:create", "a:enable", "b:create", "b2:create", "b:enable", "b2:enable", "a2:enable"}},
};

INSTANTIATE_TEST_SUITE_P(Runtime, LifecycleOrder, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A component of a tree that destroys its own object while being created: the rest of the tree
// is still enabled, the destroyed object is not.
class SelfDestroyer : public Component {
protected:
    // Runs while the tree is still being created, before any of its objects is enabled.
    void OnCreate() override { Destroy(gameObject()); }
    void OnEnable() override { Journal().push_back("selfdestroyer:enable"); }
};

TEST(Lifecycle, ObjectDestroyedInItsOwnOnCreateIsSkippedByTheRestOfTheTree) {
    Journal().clear();
    Runtime rt;
    {
        Runtime::ConstructionScope scope;
        GameObject& root = GameObject::Create("root");
        AddRecorder(root, "root");
        GameObject& doomed = GameObject::Create("doomed", root.transform());
        // Comes before the recorder on the same object, so the object is already marked for
        // destruction when the recorder's turn comes, and "doomed" never enters the journal.
        doomed.AddComponent<SelfDestroyer>();
        AddRecorder(doomed, "doomed");
    }
    rt.Tick(0.02f);
    // Compares the whole journal while the runtime is still alive, so no tear-down entries are in
    // it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root:create", "root:enable", "root:start", "root:update"}));
}

}  // namespace
}  // namespace ak::test

namespace ak::test {
namespace {

class FocusListener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST(Application, FocusAndQuitReachEnabledComponentsOnActiveObjectsOnly) {
    Runtime rt;
    auto& live = GameObject::Create("live").AddComponent<FocusListener>();
    auto& disabled = GameObject::Create("disabled").AddComponent<FocusListener>();
    disabled.SetEnabled(false);
    GameObject& hidden = GameObject::Create("hidden");
    auto& inactive = hidden.AddComponent<FocusListener>();
    hidden.SetActive(false);
    GameObject& kept = GameObject::Create("kept");
    auto& persistent = kept.AddComponent<FocusListener>();
    // An object kept across loads is still expected to hear the same notices as an ordinary one.
    rt.KeepAcrossLoads(kept);

    // The notices are delivered within these calls; no tick is needed before the lists are read.
    rt.NotifyFocus(false);
    rt.NotifyFocus(true);
    rt.NotifyQuit();

    const std::vector<std::string> all{"blur", "focus", "quit"};
    EXPECT_EQ(live.heard, all);
    EXPECT_EQ(persistent.heard, all);
    EXPECT_TRUE(disabled.heard.empty());
    EXPECT_TRUE(inactive.heard.empty());
}

}  // namespace
}  // namespace ak::test
