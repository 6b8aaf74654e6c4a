/*
 * Checks how a camera maps world points to pixels, which boxes its frustum meets, and which camera
 * counts as the main one. Each test gets a fresh Runtime with one camera on the object eye, and
 * settings a test does not touch keep their defaults, on which the frustum cases depend.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace ak {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& eye = GameObject::Create("eye");
    Camera& camera = eye.AddComponent<Camera>();
};

TEST_F(CameraTest, WorldToScreenPoint) {
    eye.transform().SetPosition({0, 2, 0});
    camera.pixelWidth = 1000;
    camera.pixelHeight = 500;
    const Vector3 centre = camera.WorldToScreenPoint({0, 2, 10});
    // x and y are pixels, while z is the distance ahead of the camera in world units.
    EXPECT_TRUE(Vec3::Approximately(centre, {500, 250, 10}, 1e-3f));
    // At the edge of a 90-degree view: as far up as it is ahead.
    camera.fieldOfView = 90;
    // fieldOfView is the vertical angle: at depth 10 the half height is 10 * tan(45°) = 10, so a
    // point 10 above the eye lands on the top edge, y = 500.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 12, 10}).y, 500, 1e-2f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 2, 10}).x, 500);  // +X is to the right
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, -10}).z, 0);
    eye.transform().SetRotation(Quat::Euler(0, 90, 0));  // now looking along +X
    EXPECT_TRUE(Vec3::Approximately(camera.WorldToScreenPoint({10, 2, 0}), {500, 250, 10}, 1e-3f));
}

TEST_F(CameraTest, FrustumMeetsBoxes) {
    struct Case {
        const char* name;
        Bounds box;
        bool seen;
    };
    // A box counts as seen if part of it is inside. The one across the far plane spans z = 999.5
    // to 1000.5, and the one reaching in from the side starts at x = 5 although its centre is at
    // 30.
    const Case cases[] = {
        {"ahead", Bounds({0, 0, 10}, Vec3::One), true},
        {"behind", Bounds({0, 0, -10}, Vec3::One), false},
        {"beyond the far plane", Bounds({0, 0, 1010}, Vec3::One), false},
        {"across the far plane", Bounds({0, 0, 1000}, Vec3::One), true},
        {"nearer than the near plane", Bounds({0, 0, 0.1f}, Vector3(0.1f)), false},
        {"around the camera", Bounds(Vec3::Zero, Vector3(4)), true},
        {"outside the side", Bounds({30, 0, 10}, Vec3::One), false},
        {"reaching in from the side", Bounds({30, 0, 10}, Vector3(50, 1, 1)), true},
    };
    for (const Case& c : cases) EXPECT_EQ(camera.frustum().Intersects(c.box), c.seen) << c.name;
    camera.orthographic = true;
    // The 5 is a half height, so the half width is 5 * 16 / 9 = 8.9 at any depth; the box at x = 8
    // fits, and the next one, starting at y = 6.5, does not.
    EXPECT_TRUE(camera.frustum().Intersects(Bounds({8, 0, 500}, Vec3::One)));  // 5 high × 16:9 wide
    EXPECT_FALSE(camera.frustum().Intersects(Bounds({0, 7, 10}, Vec3::One)));
}

TEST_F(CameraTest, MainCameraPrefersTheTagAmongEnabledCameras) {
    GameObject& other = GameObject::Create("other");
    Camera& tagged = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);  // no tag: the first enabled one
    other.SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::main(), &tagged);
    // A disabled camera is passed over even with the tag, so the choice falls back to the untagged
    // one.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace ak
