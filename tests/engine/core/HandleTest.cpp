/*
 * Checks when a handle stops returning its object: after the frame in which it was destroyed,
 * after its slot was given to another object, and after its runtime ended. Destroy only marks an
 * object, and the next tick removes it along with its children and components. A handle compares
 * more than the slot index, since a reused slot must not bring an old handle back to life.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

TEST(Handles, ReadAbsentOnlyAfterTheEndOfTheFrameOfDestroy) {
    Runtime rt;
    GameObject& o = GameObject::Create("o");
    GameObject& child = GameObject::Create("child", o.transform());
    const Ref<GameObject> object(o);
    const Ref<GameObject> childRef(child);
    const Ref<Recorder> component(AddRecorder(child, "c"));

    // Only the parent is destroyed; the child and its component must go with it.
    Destroy(o);
    EXPECT_EQ(object.Get(), &o) << "still there until the frame ends";
    EXPECT_TRUE(o.IsDestroyPending());
    rt.Tick(0.02f);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_FALSE(component);
}

TEST(Handles, AReusedSlotDoesNotReachTheNewObject) {
    Runtime rt;
    GameObject& first = GameObject::Create("first");
    const Ref<GameObject> stale(first);
    const ObjectId oldId = first.Id();
    Destroy(first);
    rt.Tick(0.02f);

    GameObject& second = GameObject::Create("second");
    // Without the same slot, the empty handle below would prove nothing about reuse.
    ASSERT_EQ(second.Id().index, oldId.index) << "the freed slot is taken again";
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(second).Get(), &second);
}

TEST(Handles, ReadAbsentWhenNoRuntimeIsAlive) {
    Ref<GameObject> ref;
    {
        Runtime rt;
        // The runtime ends with this block while the handle lives on outside it.
        ref = &GameObject::Create("o");
    }
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Handles, DestroyingAComponentLeavesItsObject) {
    Runtime rt;
    GameObject& o = GameObject::Create("o");
    Recorder& r = AddRecorder(o, "r");
    const Ref<Recorder> ref(r);
    Destroy(r);
    rt.Tick(0.02f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    // The object itself stays reachable after losing its component.
    EXPECT_TRUE(Ref<GameObject>(o));
}

}  // namespace
}  // namespace ak::test

namespace ak::test {
namespace {

TEST(Handles, AHandleKeptFromAnEarlierRuntimeNeverReachesAnObjectOfALaterOne) {
    Ref<GameObject> kept;
    {
        Runtime first;
        kept = &GameObject::Create("first");
    }
    Runtime second;
    GameObject& other = GameObject::Create("second");
    // The id can still be read from a handle whose object is gone. Both runtimes gave out the same
    // index, so the index alone cannot tell the two objects apart.
    ASSERT_EQ(other.Id().index, kept.Id().index) << "the same slot in the new runtime";
    EXPECT_EQ(kept.Get(), nullptr);
}

}  // namespace
}  // namespace ak::test
