/*
 * Checks that setting position, rotation and scale in one call gives the same result as setting
 * them separately, and that it counts as a move only when something changes. One object takes the
 * single call while a twin takes the separate setters, and then their local values and world
 * matrices are compared. The child's pose version stands in for "has moved".
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak::test {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Leaves `t` where the three setters in turn would.
void SetOneByOne(Transform& t, const Pose& p) {
    t.SetLocalScale(p.scale);
    t.SetLocalRotation(p.rotation);
    t.SetLocalPosition(p.position);
}

// Two of the poses below differ from this one in a single part, rotation or scale, so a change to
// that part alone must still move the child.
const Pose START{{1, 2, 3}, Quat::Euler(10, 20, 30), {1, 1, 1}};

TEST(LocalPose, LandsWhereTheThreeSettersWouldAndMovesTheChildren) {
    const Pose poses[] = {
        {{4, 5, 6}, Quat::Euler(0, 90, 0), {2, 2, 2}},
        {{1, 2, 3}, Quaternion(2.0f, 0.0f, 0.0f, 0.0f), {1, 1, 1}},  // not unit length
        {{1, 2, 3}, START.rotation, {0, 0, 0}},                      // a part hidden
    };
    for (const Pose& pose : poses) {
        // A new runtime for each pose keeps objects of one round out of the next.
        Runtime rt;
        GameObject& a = GameObject::Create("a");
        GameObject& b = GameObject::Create("b");
        GameObject& child = GameObject::Create("child", a.transform());
        child.transform().SetLocalPosition({0, 0, 1});
        SetOneByOne(a.transform(), START);
        SetOneByOne(b.transform(), START);
        // Read after both twins stand at START, so a later difference can only come from the
        // SetLocalPose call.
        const std::uint32_t before = child.transform().poseVersion();

        a.transform().SetLocalPose(pose.position, pose.rotation, pose.scale);
        SetOneByOne(b.transform(), pose);

        EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
        EXPECT_EQ(a.transform().localRotation(), b.transform().localRotation());
        EXPECT_EQ(a.transform().localScale(), b.transform().localScale());
        EXPECT_EQ(a.transform().localToWorldMatrix(), b.transform().localToWorldMatrix());
        EXPECT_NE(child.transform().poseVersion(), before) << "the child moved with it";
    }
}

TEST(LocalPose, TheSamePoseAgainIsNotAMove) {
    Runtime rt;
    GameObject& part = GameObject::Create("part");
    GameObject& child = GameObject::Create("child", part.transform());
    // This first call may move the part away from its creation pose, so the versions are read
    // after it; the identical second call must leave both as they are.
    part.transform().SetLocalPose(START.position, START.rotation, START.scale);
    const std::uint32_t own = part.transform().poseVersion();
    const std::uint32_t below = child.transform().poseVersion();

    part.transform().SetLocalPose(START.position, START.rotation, START.scale);

    EXPECT_EQ(part.transform().poseVersion(), own);
    EXPECT_EQ(child.transform().poseVersion(), below);
}

}  // namespace
}  // namespace ak::test
