/*
 * Takes a vehicle camera through its chase, cabin, top and door views and checks where it stands,
 * which events it raises and which gesture handlers it holds. The fixture owns the two gesture
 * events and lends them to the camera through static hooks, so a test can raise a drag itself and
 * count the handlers. Switching views takes effect at once, while following and turning need
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleHooks.h"

namespace ak::test {
namespace {

constexpr float STEP = 0.02f;

// A camera following a car that stands at (10, 0, 20) facing +x, with the gesture events and
// the touch flag registered.
class Camera : public ::testing::Test {
protected:
    // The yaw of 90 degrees turns the car from +z to +x, so behind it means a smaller x. Target
    // and hooks are set before the first tick, so the camera starts with them in place.
    Camera() {
        car.transform().SetPositionAndRotation({10, 0, 20}, Quat::Euler(0, 90, 0));
        camera.target = &car.AddComponent<VehicleController>();
        VehicleHooks::gestureMoving = &moving;
        VehicleHooks::gestureEnd = &end;
        VehicleHooks::isTouch = [this] { return touching; };
        cabinToken = VehicleCamera::OnCabinView.Add([this] { ++cabinViews; });
        topToken = VehicleCamera::OnTopView.Add([this] { ++topViews; });
        rt.Tick(STEP);
    }
    // The view events are static and their callbacks capture `this`; left registered, they would
    // write into a destroyed fixture when a later test switches view.
    ~Camera() override {
        VehicleCamera::OnCabinView.Remove(cabinToken);
        VehicleCamera::OnTopView.Remove(topToken);
        VehicleHooks::Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(STEP);
    }
    Quaternion Rotation() const { return camera.transform().rotation(); }

    // Outlive the runtime, as the game's static events do.
    Event<Vector2> moving;
    Event<Vector2> end;
    Runtime rt;
    GameObject& car = GameObject::Create("Bus");
    VehicleCamera& camera = GameObject::Create("Camera").AddComponent<VehicleCamera>();
    bool touching = false;
    int cabinViews = 0;
    int topViews = 0;
    EventToken cabinToken = 0;
    EventToken topToken = 0;
};

TEST_F(Camera, TheDoorViewAndBackToARememberedIndexRestoresTheView) {
    for (const int view : {VehicleCamera::CHASE, VehicleCamera::CABIN, VehicleCamera::TOP}) {
        camera.SwitchView(view);
        // 200 frames are 4 s, time for the smoothed motion to settle, so the pose stored next is
        // one at rest.
        Frames(200);
        const Vector3 position = camera.transform().position();
        const Quaternion rotation = Rotation();
        const int remembered = camera.currentView();

        camera.SwitchView(VehicleCamera::DOOR);
        Frames(10);
        EXPECT_EQ(camera.currentView(), VehicleCamera::DOOR);
        EXPECT_GT(Vec3::Distance(camera.transform().position(), position), 1.0f) << "view " << view;

        // No frame runs between this call and the checks, so the switch has to place the camera
        // outright; gliding back from the door would miss the 1e-3 tolerance.
        camera.SwitchView(remembered);
        EXPECT_EQ(camera.currentView(), view);
        EXPECT_TRUE(Vec3::Approximately(camera.transform().position(), position, 1e-3f)) << "view " << view;
        EXPECT_TRUE(Quat::Approximately(Rotation(), rotation)) << "view " << view;
    }
}

TEST_F(Camera, NotifiesOnEnteringTheCabinAndTopViewsOnly) {
    struct Case {
        int view;
        int cabin;
        int top;
        int mode;
    };
    // The last row goes from the cabin to the cabin and still expects a notification: the event
    // answers the call, not a change of view.
    const Case cases[] = {{VehicleCamera::CHASE, 0, 0, 0}, {VehicleCamera::CABIN, 1, 0, 1},
                          {VehicleCamera::TOP, 0, 1, 2},   {VehicleCamera::DOOR, 0, 0, 3},
                          {VehicleCamera::CABIN, 1, 0, 1}, {VehicleCamera::CABIN, 1, 0, 1}};
    for (const Case& c : cases) {
        cabinViews = topViews = 0;
        camera.SwitchView(c.view);
        EXPECT_EQ(cabinViews, c.cabin) << "view " << c.view;
        EXPECT_EQ(topViews, c.top) << "view " << c.view;
        EXPECT_EQ(camera.currentMode(), c.mode);
    }
}

// The camera starts in the chase view, so the first step leads to the cabin. The door view is
// outside the cycle, and stepping on from it lands in the chase view.
TEST_F(Camera, NextViewCyclesTheDrivingViews) {
    const int expected[] = {VehicleCamera::CABIN, VehicleCamera::TOP, VehicleCamera::CHASE, VehicleCamera::CABIN};
    for (const int view : expected) {
        camera.NextView();
        EXPECT_EQ(camera.currentView(), view);
    }
    camera.SwitchView(VehicleCamera::DOOR);
    camera.NextView();
    EXPECT_EQ(camera.currentView(), VehicleCamera::CHASE);
}

TEST_F(Camera, TheCabinViewTurnsByGesturesOnlyWhileTheTouchFlagIsSet) {
    camera.SwitchView(VehicleCamera::CABIN);
    const Quaternion ahead = Rotation();
    EXPECT_EQ(moving.Count(), 1);
    EXPECT_EQ(end.Count(), 1);

    moving.Raise({1, 0});
    Frames(1);
    EXPECT_TRUE(Quat::Approximately(Rotation(), ahead)) << "no finger on the screen";

    touching = true;
    // Each raise with x = 1 adds one cabinTurnStep, so ten raises within a single frame must add
    // up to ten steps.
    for (int i = 0; i < 10; ++i) moving.Raise({1, 0});
    Frames(1);
    EXPECT_NEAR(Quat::Angle(Rotation(), ahead), 10 * camera.cabinTurnStep, 0.1f);
    // The angle above has no sign; a positive dot product with the car's right tells which way the
    // view turned.
    EXPECT_GT(glm::dot(Rotation() * Vec3::Forward, car.transform().right()), 0.1f) << "turned to the car's right";

    // `touching` stays true, so it is the end event that starts the return, not a cleared flag. It
    // has 50 frames, 1 s, to finish.
    end.Raise({0, 0});
    Frames(50);
    EXPECT_TRUE(Quat::Approximately(Rotation(), ahead)) << "re-centred after the drag";
}

TEST_F(Camera, LeavingTheCabinViewRemovesItsGestureHandlers) {
    camera.SwitchView(VehicleCamera::CABIN);
    camera.SwitchView(VehicleCamera::TOP);
    EXPECT_EQ(moving.Count(), 0);
    EXPECT_EQ(end.Count(), 0);

    camera.SwitchView(VehicleCamera::CABIN);
    // The view is still the cabin while the object is off, so switching it on again has to restore
    // the handlers, and a count of 1 rules out a double registration.
    camera.gameObject().SetActive(false);
    EXPECT_EQ(moving.Count(), 0);
    camera.gameObject().SetActive(true);
    EXPECT_EQ(moving.Count(), 1);
}

TEST_F(Camera, ResetPutsTheChaseCameraBehindTheCarAtOnce) {
    Frames(10);
    // The car jumps 490 units along x, so one frame of smoothed following must leave the camera
    // more than 10 short.
    car.transform().SetPosition({500, 0, 20});
    Frames(1);
    EXPECT_GT(Vec3::Distance(camera.transform().position(), {500 - camera.chaseDistance, camera.chaseHeight, 20}), 10.0f)
        << "follows with a lag";
    camera.Reset();
    EXPECT_TRUE(Vec3::Approximately(camera.transform().position(), {500 - camera.chaseDistance, camera.chaseHeight, 20}, 1e-3f));
}

TEST_F(Camera, AViewOutOfRangeIsReportedAndIgnored) {
    LogCapture log;
    // The top view is chosen first so that a fall back to the chase view would be noticed.
    camera.SwitchView(VehicleCamera::TOP);
    camera.SwitchView(4);
    EXPECT_EQ(camera.currentView(), VehicleCamera::TOP);
    EXPECT_TRUE(log.Contains("'Camera': no view 4"));
}

}  // namespace
}  // namespace ak::test
