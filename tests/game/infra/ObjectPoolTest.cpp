/*
 * Checks the life of pooled instances: Spawn hands one out, and Recycle either parks it for reuse
 * or destroys it. What decides is whether the template was registered with CreatePool and whether
 * the pool itself handed out that very component. Parked instances rest inactive under the pool
 * object of the active scene and come back in the order they were recycled. Destruction waits for
 * the end of the frame, so the tests tick once before they ask whether an object has gone.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/infra/ObjectPool.h"
#include "game/infra/ObjectPoolExtensions.h"

namespace ak::test {
namespace {

class PooledCar : public Component {};
// A second component on the same object, used to recycle a car through something other than the
// component it was pooled by.
class CarHorn : public Component {};

// A car template of two objects, resting inactive outside every scene as loaded templates do.
struct ObjectPoolTest : ::testing::Test {
    Runtime rt;
    // Must stay below rt: members are initialised in order of declaration, and MakeTemplate needs
    // a current Runtime.
    PooledCar& original = MakeTemplate();

    static PooledCar& MakeTemplate() {
        GameObject& root = Runtime::Current().CreateDetachedObject("Car");
        GameObject::Create("Wheel", root.transform());
        root.AddComponent<CarHorn>();
        return root.AddComponent<PooledCar>();
    }
    void Frame() { rt.Tick(0.02f); }
    // Asks the current pool, so after a change of scene a car parked under the old pool no longer
    // counts as parked.
    static bool Parked(const PooledCar& car) {
        return !car.gameObject().activeSelf() && car.transform().parent() == &ObjectPool::instance().transform();
    }
};

TEST_F(ObjectPoolTest, AnUnregisteredTemplateIsClonedInTheWorldAndItsCloneDestroyedOnRecycle) {
    GameObject& parent = GameObject::Create("Parent");
    // Far from the origin, so a parent that was honoured would show: the car would stand at x = 51
    // instead of 1.
    parent.transform().SetPosition({50, 0, 0});
    PooledCar& car = ObjectPool::Spawn(original, {1, 2, 3}, Quat::Euler(0, 90, 0), &parent.transform());
    EXPECT_NE(&car, &original);
    EXPECT_EQ(car.transform().parent(), nullptr) << "the parent is ignored";
    EXPECT_TRUE(Vec3::Approximately(car.transform().position(), {1, 2, 3}, 1e-4f));
    EXPECT_TRUE(car.gameObject().activeInHierarchy());
    // The frame below destroys the car, after which the plain reference can't be used; the Ref
    // reads as null.
    const Ref<PooledCar> clone = car;
    ObjectPool::Recycle(car);
    Frame();
    EXPECT_EQ(clone.Get(), nullptr);
}

TEST_F(ObjectPoolTest, AFreshCloneOfARegisteredTemplateIgnoresTheParentButIsParkedOnRecycle) {
    // The one difference in setup that matters: the fresh clone still ignores its parent, but
    // Recycle now parks it instead of destroying it.
    ObjectPool::CreatePool(original);
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({50, 0, 0});
    PooledCar& car = ObjectPool::Spawn(original, {1, 2, 3}, Quat::Identity, &parent.transform());
    EXPECT_EQ(car.transform().parent(), nullptr);
    EXPECT_TRUE(Vec3::Approximately(car.transform().position(), {1, 2, 3}, 1e-4f));
    ObjectPool::Recycle(car);
    Frame();
    EXPECT_TRUE(Parked(car));
    EXPECT_EQ(ObjectPool::Count(original), 1);
}

TEST_F(ObjectPoolTest, AReusedInstanceIsParentedFirstThenPlacedRelativeToItsParent) {
    ObjectPool::CreatePool(original);
    PooledCar& first = ObjectPool::Spawn(original, {7, 7, 7});
    // Leaves one idle instance, so the next spawn reuses it instead of cloning. The parent is
    // honoured on this path only.
    ObjectPool::Recycle(first);
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPositionAndRotation({50, 0, 0}, Quat::Euler(0, 90, 0));
    const Quaternion turn = Quat::Euler(0, 30, 0);
    PooledCar& again = ObjectPoolExtensions::Spawn(original, Vector3{1, 2, 3}, turn, &parent.transform());
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().parent(), &parent.transform());
    EXPECT_TRUE(Vec3::Approximately(again.transform().localPosition(), {1, 2, 3}, 1e-4f));
    // The parent's quarter turn about y takes (1, 2, 3) to (3, 2, -1), and its position adds 50 to
    // x, which gives (53, 2, -1).
    EXPECT_TRUE(Vec3::Approximately(again.transform().position(), {53, 2, -1}, 1e-4f));
    // The dot product of two unit quaternions is 1 when they are the same rotation. The 30 degrees
    // are local, on top of the parent's 90.
    EXPECT_NEAR(glm::dot(again.transform().localRotation(), turn), 1.0f, 1e-5f);
    EXPECT_TRUE(again.gameObject().activeInHierarchy());
}

TEST_F(ObjectPoolTest, InstancesComeBackInTheOrderTheyWereRecycled) {
    ObjectPool::CreatePool(original);
    std::vector<PooledCar*> cars;
    for (int i = 0; i < 3; ++i) cars.push_back(&ObjectPool::Spawn(original));
    // Recycled as 1, 0, 2 and expected back as 1, 0, 2. A stack would return 2 first, and an order
    // by creation would return 0 first.
    for (int i : {1, 0, 2}) ObjectPool::Recycle(*cars[static_cast<std::size_t>(i)]);
    EXPECT_EQ(&ObjectPool::Spawn(original), cars[1]);
    EXPECT_EQ(&ObjectPool::Spawn(original), cars[0]);
    EXPECT_EQ(&ObjectPool::Spawn(original), cars[2]);
    EXPECT_NE(&ObjectPool::Spawn(original), cars[2]) << "the idle list ran empty: a fresh clone";
}

// What Recycle does with a component, by where the component came from.
struct RecycleCase {
    std::string name;
    // Builds the component to recycle from the fixture's template, including any pool calls that
    // give it its history.
    std::function<Component&(PooledCar& original)> make;
    bool parked;
};

class RecycleOutcome : public ObjectPoolTest, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(RecycleOutcome, ParksWhatThePoolHandedOutAndDestroysEverythingElse) {
    Component& target = GetParam().make(original);
    // Held from before Recycle, since the target may be gone after the frame.
    const Ref<GameObject> object = target.gameObject();
    ObjectPool::Recycle(target);
    Frame();
    const GameObject* left = object.Get();
    ASSERT_EQ(left != nullptr, GetParam().parked);
    // Passes by itself when the object is gone; the ASSERT above has already settled whether that
    // was right.
    EXPECT_TRUE(!left || !left->activeSelf()) << "a parked instance rests inactive";
}

INSTANTIATE_TEST_SUITE_P(
    ObjectPool, RecycleOutcome,
    ::testing::Values(
        RecycleCase{"CloneOfAnUnregisteredTemplate", [](PooledCar& t) -> Component& { return ObjectPool::Spawn(t); },
                    false},
        RecycleCase{"InstanceOfARegisteredTemplate",
                    [](PooledCar& t) -> Component& {
                        ObjectPool::CreatePool(t);
                        return ObjectPool::Spawn(t);
                    },
                    true},
        RecycleCase{"InstanceRecycledBefore",
                    [](PooledCar& t) -> Component& {
                        ObjectPool::CreatePool(t);
                        PooledCar& car = ObjectPool::Spawn(t);
                        // The first of two recycles; the test body makes the second, which
                        // destroys the instance instead of parking it twice.
                        ObjectPool::Recycle(car);
                        return car;
                    },
                    false},
        RecycleCase{"AnotherComponentOfAPooledObject",
                    [](PooledCar& t) -> Component& {
                        ObjectPool::CreatePool(t);
                        // The pool knows the instance by its PooledCar. Given the horn it finds no
                        // match, and the whole object is destroyed.
                        return *ObjectPool::Spawn(t).GetComponent<CarHorn>();
                    },
                    false},
        RecycleCase{"InstanceHandedOutBeforeClear",
                    [](PooledCar& t) -> Component& {
                        ObjectPool::CreatePool(t);
                        PooledCar& car = ObjectPool::Spawn(t);
                        ObjectPool::Clear();
                        // Registering the template again doesn't take back instances handed out
                        // before Clear, so this car counts as a stranger.
                        ObjectPool::CreatePool(t);
                        return car;
                    },
                    false},
        RecycleCase{"ObjectMadeWithoutThePool",
                    [](PooledCar&) -> Component& { return GameObject::Create("Stray").AddComponent<PooledCar>(); },
                    false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ObjectPoolTest, AnInstanceRecycledTwiceIsNeverHandedOutAgainNotEvenInTheSameFrame) {
    ObjectPool::CreatePool(original);
    PooledCar& car = ObjectPool::Spawn(original);
    ObjectPool::Recycle(car);
    ObjectPool::Recycle(car);
    // The second recycle also takes the car off the idle list at once. If it stayed there until
    // the end of the frame, the next Spawn would hand out an object about to be destroyed.
    EXPECT_EQ(ObjectPool::Count(original), 0) << "what is going at the end of the frame is not waiting";
    EXPECT_NE(&ObjectPool::Spawn(original), &car);
    Frame();
    EXPECT_NE(&ObjectPool::Spawn(original), &car);
}

TEST_F(ObjectPoolTest, CountIsTheParkedInstancesOfARegisteredTemplateOnly) {
    // Asking about an unregistered template is allowed and gives 0.
    EXPECT_EQ(ObjectPool::Count(original), 0);
    ObjectPool::CreatePool(original);
    PooledCar& a = ObjectPool::Spawn(original);
    PooledCar& b = ObjectPool::Spawn(original);
    // Stays in use, so the count below is 2 and not 3: instances handed out don't count.
    ObjectPool::Spawn(original);
    ObjectPool::Recycle(a);
    ObjectPool::Recycle(b);
    EXPECT_EQ(ObjectPool::Count(original), 2);
    ObjectPool::CreatePool(original);
    EXPECT_EQ(ObjectPoolExtensions::Count(original), 2) << "registering again keeps the idle list";
}

TEST_F(ObjectPoolTest, AfterClearParkedInstancesStayUnderThePoolAndAreNeverHandedOut) {
    ObjectPool::CreatePool(original);
    PooledCar& parked = ObjectPool::Spawn(original);
    ObjectPool::Recycle(parked);
    ObjectPool::Clear();
    EXPECT_EQ(ObjectPool::Count(original), 0);
    // Clear forgets the parked car but neither destroys nor moves it, so it stays under the pool
    // object even after a frame.
    EXPECT_TRUE(Parked(parked));
    ObjectPool::CreatePool(original);
    EXPECT_NE(&ObjectPool::Spawn(original), &parked);
    Frame();
    EXPECT_TRUE(Parked(parked));
}

TEST_F(ObjectPoolTest, ANewSceneGetsAFreshPoolEvenInTheFrameTheOldOneIsUnloaded) {
    Scene& first = rt.ActiveScene();
    ObjectPool::CreatePool(original);
    ObjectPool::Recycle(ObjectPool::Spawn(original));
    const ObjectPool& old = ObjectPool::instance();
    EXPECT_EQ(old.gameObject().name(), "_ObjectPool");
    EXPECT_EQ(old.gameObject().scene(), &first);
    EXPECT_EQ(old.transform().localPosition(), Vec3::Zero);

    Scene& next = rt.CreateScene("Next");
    // The new scene has to be active before the old one is unloaded, since the pool is created in
    // the active scene.
    rt.SetActiveScene(next);
    rt.UnloadScene(first);
    // No frame has passed since the unload, yet the count is already 0: the old pool, with its
    // registration and parked car, is no longer consulted.
    EXPECT_EQ(ObjectPool::Count(original), 0);
    EXPECT_EQ(ObjectPool::instance().gameObject().scene(), &next);
    ObjectPool::CreatePool(original);
    ObjectPool::Recycle(ObjectPool::Spawn(original));
    // Lets the old scene's pool finish going away, which must not take the new pool's registration
    // with it.
    Frame();
    EXPECT_EQ(ObjectPool::Count(original), 1) << "registered in the new scene's pool, which outlived the frame";
}

}  // namespace
}  // namespace ak::test
