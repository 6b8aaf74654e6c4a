/*
 * Checks what Instantiate copies, where the copy is placed and when its components come to life.
 * The fixture builds a small tree plus one object outside it and wires fields, references and
 * bindings between them, so a test can tell a reference that moved to the copy from one that
 * stayed. The order of life-cycle calls is read from the shared Journal(), which the fixture
 * clears after its set-up. The last test copies an object loaded from a template file instead.
 */
#include "engine/core/Scene.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

// A tree Root (Probe) > Child (Probe), and an object outside it that Root's Probe points at.
class InstantiateTest : public SceneFixture {
protected:
    InstantiateTest() {
        root.transform().SetPosition({1, 2, 3});
        rootProbe.count = 5;
        rootProbe.runtimeOnly = 9;
        rootProbe.peer = &childProbe;
        rootProbe.object = &outside;
        rootProbe.peers = {&childProbe, outside.GetComponent<Probe>()};
        rootProbe.onCount.AddBinding(Ref<Probe>(childProbe), "SetCount");
        rootProbe.onFire.AddBinding(Ref<GameObject>(outside), "SetActive", OpArg(false));
        rootProbe.onFire.AddListener([this] { ++listenerRuns; });
        childProbe.peer = &rootProbe;
        Journal().clear();
    }

    // Declaration order is initialisation order here: child needs root's transform, and the probe
    // references need their objects. The constructor body then wires objects that all exist.
    GameObject& outside = MakeWithProbe("Outside", nullptr);
    GameObject& root = MakeWithProbe("Root", nullptr);
    GameObject& child = MakeWithProbe("Child", &root.transform());
    Probe& rootProbe = *root.GetComponent<Probe>();
    Probe& childProbe = *child.GetComponent<Probe>();
    int listenerRuns = 0;

private:
    static GameObject& MakeWithProbe(const char* name, Transform* parent) {
        GameObject& o = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
        o.AddComponent<Probe>();
        return o;
    }
};

TEST_F(InstantiateTest, CopiesSerializedFieldsAndResetsTheRest) {
    Probe& copy = *Instantiate(root).GetComponent<Probe>();
    EXPECT_NE(&copy, &rootProbe);
    EXPECT_EQ(copy.count, 5);
    EXPECT_EQ(copy.runtimeOnly, 0);
    copy.onFire.Invoke();
    EXPECT_EQ(listenerRuns, 0) << "run-time listeners belong to the original";
}

// Each reference in rootProbe is either to the child, so the copy must hold the copied child, or
// to the outside object, so the copy must hold the same pointer. The vector is treated element by
// element: peers[0] moves, peers[1] stays.
TEST_F(InstantiateTest, ReferencesIntoTheTreeMoveToTheCopyAndOthersStay) {
    GameObject& copy = Instantiate(root);
    Probe& copyRoot = *copy.GetComponent<Probe>();
    Probe& copyChild = *copy.transform().GetChild(0).gameObject().GetComponent<Probe>();
    EXPECT_EQ(copyRoot.peer.Get(), &copyChild);
    EXPECT_EQ(copyChild.peer.Get(), &copyRoot);
    EXPECT_EQ(copyRoot.object.Get(), &outside);
    ASSERT_EQ(copyRoot.peers.size(), 2u);
    EXPECT_EQ(copyRoot.peers[0].Get(), &copyChild);
    EXPECT_EQ(copyRoot.peers[1].Get(), outside.GetComponent<Probe>());

    // The binding carries no argument of its own, so 4 is passed on; it must reach the copied
    // child and leave the original's lastCount at 0.
    copyRoot.onCount.Invoke(4);
    EXPECT_EQ(copyChild.lastCount, 4);
    EXPECT_EQ(childProbe.lastCount, 0);
    copyRoot.onFire.Invoke();
    EXPECT_FALSE(outside.activeSelf());
}

TEST_F(InstantiateTest, AnActiveCopyIsCreatedAndEnabledDuringTheCall) {
    Instantiate(root);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Root:create", "Child:create", "Root:enable", "Child:enable"}));
}

TEST_F(InstantiateTest, AnInactiveCopyWaitsForActivation) {
    root.SetActive(false);
    // Drops whatever the deactivation journaled, so that the check for empty sees the copying
    // alone.
    Journal().clear();
    GameObject& copy = Instantiate(root);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(copy.activeSelf());
    copy.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Root:create", "Child:create", "Root:enable", "Child:enable"}));
}

TEST_F(InstantiateTest, AComponentCopiesItsObjectsTreeAndGivesItsCounterpart) {
    Probe& copy = Instantiate(childProbe);
    EXPECT_NE(&copy.gameObject(), &child);
    EXPECT_EQ(copy.gameObject().transform().parent(), nullptr);
    EXPECT_EQ(copy.peer.Get(), &rootProbe) << "the root is outside the copied tree";
}

// The new parent lies inside the tree being copied. The result is Root > Child > copy > copied
// Child and stops there: the copied Child has no children, so the copy does not contain itself.
TEST_F(InstantiateTest, ACopyPlacedInsideItsOriginalIsCopiedOnce) {
    GameObject& copy = Instantiate(root, &child.transform());
    EXPECT_EQ(copy.transform().parent(), &child.transform());
    EXPECT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.transform().GetChild(0).childCount(), 0);
}

struct Placement {
    const char* name;
    bool withPose;
    bool withParent;
    // With the original at (1, 2, 3) and the parent at (10, 0, 0), keeping the local pose gives x
    // = 10 + 1 = 11. A pose passed in is a world pose, so under the same parent x stays 0.
    Vector3 worldPosition;
};

// gtest finds this by argument-dependent lookup, so it must stay in Placement's namespace.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class InstantiatePlacement : public InstantiateTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(InstantiatePlacement, RootTakesThePoseAsked) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    // A scale other than 1 lets the test see that no form of the call changes it.
    root.transform().SetLocalScale({2, 2, 2});
    const Placement& p = GetParam();
    Transform* under = p.withParent ? &parent.transform() : nullptr;
    GameObject& copy = p.withPose ? Instantiate(root, Vector3{0, 5, 0}, Quat::Euler(0, 90, 0), under)
                                  : Instantiate(root, under);
    EXPECT_EQ(copy.transform().parent(), under);
    EXPECT_TRUE(Vec3::Approximately(copy.transform().position(), p.worldPosition, 1e-4f)) << copy.transform().position().x;
    EXPECT_EQ(copy.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(copy.scene(), &runtime_.ActiveScene());
}

INSTANTIATE_TEST_SUITE_P(Forms, InstantiatePlacement,
                         ::testing::Values(Placement{"AtTheOriginalsWorldPose", false, false, {1, 2, 3}},
                                           Placement{"UnderAParentAtTheOriginalsLocalPose", false, true, {11, 2, 3}},
                                           Placement{"AtAWorldPose", true, false, {0, 5, 0}},
                                           Placement{"AtAWorldPoseUnderAParent", true, true, {0, 5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFixture, ATemplateCopyIsLiveAndTheTemplateStaysUntouched) {
    WriteTemplate("Car", R"({"object": {"name": "Car", "components": [{"type": "Probe", "fields": {"count": 3}},
                                                                    {"type": "Probe", "enabled": false}]}})");
    GameObject* car = SceneManager::templates().Find("Car");
    ASSERT_NE(car, nullptr);
    GameObject& copy = Instantiate(*car, Vector3{0, 0, 7}, Quat::Identity);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.scene(), &runtime_.ActiveScene());
    EXPECT_EQ(copy.GetComponent<Probe>()->count, 3);
    EXPECT_FALSE(copy.GetComponents<Probe>()[1]->enabled());
    // The two creates are the copy's two Probes; the disabled one gets no enable, and the template
    // itself adds no entry.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Car:create", "Car:create", "Car:enable"}));
    EXPECT_FALSE(car->activeInHierarchy());
}

}  // namespace
}  // namespace ak::test
