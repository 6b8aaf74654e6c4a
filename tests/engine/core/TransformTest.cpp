/*
 * Exercises the transform hierarchy: how local and world poses convert into each other, how
 * reparenting treats them, the order of siblings, and the effect of an inactive parent. Positions
 * and directions are compared with a small tolerance because they pass through rotations, while
 * indices, pointers and flags are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(Vec3::Approximately(a, b, 1e-4f)) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y
                                                  << "," << b.z;
}

TEST(Transform, ChildPoseFollowsParentAndConvertsPointsAndDirections) {
    Runtime rt;
    GameObject& bus = GameObject::Create("bus");
    bus.transform().SetPosition({10, 0, 0});
    bus.transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X
    GameObject& door = GameObject::Create("door", bus.transform());
    door.transform().SetLocalPosition({-1, 0, 2});        // left of the bus, ahead

    // A yaw of 90 degrees takes +Z to +X and +X to -Z, so the local offset (-1, 0, 2) becomes (2,
    // 0, 1) in the world; adding the bus at (10, 0, 0) gives (12, 0, 1).
    ExpectNear(door.transform().position(), {12, 0, 1});
    ExpectNear(bus.transform().TransformDirection(Vec3::Forward), Vec3::Right);
    ExpectNear(bus.transform().InverseTransformPoint({12, 0, 1}), {-1, 0, 2});
    ExpectNear(door.transform().forward(), Vec3::Right);
}

TEST(Transform, SetParentKeepsOrDropsTheWorldPose) {
    Runtime rt;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({0, 0, 5});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({1, 0, 5});
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({1, 0, 5});

    // With `true` the world position stays, so the local one is worked out anew: (1, 0, 5) minus
    // (0, 0, 5), halved by the parent's scale of 2, is (0.5, 0, 0).
    a.transform().SetParent(&parent.transform(), true);
    // With `false` the local numbers stay and the object moves: (1, 0, 5) doubled plus (0, 0, 5)
    // is (2, 0, 15).
    b.transform().SetParent(&parent.transform(), false);

    ExpectNear(a.transform().position(), {1, 0, 5});
    ExpectNear(a.transform().localPosition(), {0.5f, 0, 0});
    ExpectNear(b.transform().localPosition(), {1, 0, 5});
    ExpectNear(b.transform().position(), {2, 0, 15});
}

TEST(Transform, SiblingOrderAndCycles) {
    Runtime rt;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", root.transform());
    GameObject& b = GameObject::Create("b", root.transform());
    GameObject& c = GameObject::Create("c", root.transform());
    // Children start in creation order a, b, c; moving c to the front shifts the others along by
    // one, giving c, a, b.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "c");
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 2);

    // The call must be refused whole: the root still has no parent and still finds its child.
    root.transform().SetParent(&a.transform());  // would make a cycle
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(root.transform().Find("b"), &b.transform());
}

TEST(Transform, LookAtAndRotate) {
    Runtime rt;
    GameObject& cam = GameObject::Create("cam");
    // The camera is at the origin, so the target lies straight along -Z. The yaw of 90 degrees
    // that follows turns -Z to -X, which is left.
    cam.transform().LookAt(Vector3{0, 0, -10});
    ExpectNear(cam.transform().forward(), Vec3::Back);
    cam.transform().Rotate({0, 90, 0});
    ExpectNear(cam.transform().forward(), Vec3::Left);
}

TEST(Transform, ReparentingUnderAnInactiveObjectDisablesTheComponents) {
    Runtime rt;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& o = GameObject::Create("o");
    Component& c = o.AddComponent<Component>();
    // Makes sure that the component was active beforehand, so the later false can only come from
    // the new parent.
    ASSERT_TRUE(c.isActiveAndEnabled());
    o.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(c.isActiveAndEnabled());
    EXPECT_EQ(o.scene(), hidden.scene());
}

}  // namespace
}  // namespace ak::test
