/*
 * Runs scripted frames against one camera and one cube and compares the visibility callbacks, in
 * order, with the expected list. Each case moves, switches or destroys something between ticks; a
 * probe on the cube appends to the shared list that the test body clears first and reads last. The
 * final test checks that cameras and renderers don't outlast their Runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace ak::test {
namespace {

// One list serves all cases in the process, so what an earlier case recorded stays until it is
// cleared.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class VisibilityProbe : public Component {
protected:
    void OnBecameVisible() override { Calls().push_back("visible"); }
    void OnBecameInvisible() override { Calls().push_back("invisible"); }
};

// A camera at the origin looking along +Z, and a 1 m cube 50 m behind it.
struct Stage {
    // Members are initialised in the order they are declared: the camera needs eye and the
    // renderer needs cube, so keep each object above its component.
    GameObject& eye = GameObject::Create("eye");
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& cube = GameObject::Create("cube");
    MeshRenderer& renderer = AddCube(cube);

    static MeshRenderer& AddCube(GameObject& o) {
        o.AddComponent<MeshFilter>().mesh = Mesh::Box();
        o.AddComponent<VisibilityProbe>();
        o.transform().SetPosition({0, 0, -50});
        return o.AddComponent<MeshRenderer>();
    }
    void InFront() { cube.transform().SetPosition({0, 0, 10}); }
    void Behind() { cube.transform().SetPosition({0, 0, -50}); }
};

struct VisibilityCase {
    const char* name;
    std::function<void(Stage&, Runtime&)> script;
    std::vector<std::string> expected;
};

class Visibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(Visibility, CallbacksFollowTheFrustum) {
    Runtime rt;
    // Creates objects in its member initialisers, so the Runtime has to exist by now.
    Stage stage;
    Calls().clear();
    GetParam().script(stage, rt);
    EXPECT_EQ(Calls(), GetParam().expected);
}

const VisibilityCase CASES[] = {
    {"EnteringAndLeavingGivesOneOfEach",
     [](Stage& s, Runtime& rt) {
         // The cube is still behind the camera, so this tick records nothing. The doubled ticks
         // further down show that a callback comes on a change and isn't repeated every frame.
         rt.Tick(0.02f);
         s.InFront();
         rt.Tick(0.02f);
         rt.Tick(0.02f);
         s.Behind();
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {"visible", "invisible"}},
    {"DisabledCameraSeesNothing",
     [](Stage& s, Runtime& rt) {
         s.camera.SetEnabled(false);
         s.InFront();
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {}},
    {"CameraDisabledWhileSeeingHidesTheRenderer",
     [](Stage& s, Runtime& rt) {
         s.InFront();
         rt.Tick(0.02f);
         // Switches off the whole object, where the case above disables just the camera component.
         s.eye.SetActive(false);
         rt.Tick(0.02f);
         s.eye.SetActive(true);
         rt.Tick(0.02f);
     },
     {"visible", "invisible", "visible"}},
    {"DisabledRendererIsInvisible",
     [](Stage& s, Runtime& rt) {
         s.InFront();
         rt.Tick(0.02f);
         s.renderer.SetEnabled(false);
         rt.Tick(0.02f);
         s.renderer.SetEnabled(true);
         rt.Tick(0.02f);
     },
     {"visible", "invisible", "visible"}},
    {"DisabledAndEnabledWithinOneFrameStaysVisible",
     [](Stage& s, Runtime& rt) {
         s.InFront();
         rt.Tick(0.02f);
         // Both switches fall between two ticks, so no frame sees the renderer disabled and
         // neither callback is sent.
         s.renderer.SetEnabled(false);
         s.renderer.SetEnabled(true);
         rt.Tick(0.02f);
     },
     {"visible"}},
    {"MovingFromOneCameraToAnotherStaysVisible",
     [](Stage& s, Runtime& rt) {
         GameObject& back = GameObject::Create("back");
         back.AddComponent<Camera>();
         // Faces -Z, so this camera sees the cube at z = -50 while the first one can't.
         back.transform().SetRotation(Quat::Euler(0, 180, 0));
         rt.Tick(0.02f);
         // The cube leaves one view and enters the other within a frame. Visibility counts over
         // all cameras, so nothing is sent, and destroying the second camera afterwards changes
         // nothing either.
         s.InFront();
         rt.Tick(0.02f);
         Destroy(back);
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {"visible"}},
    // A still view and still boxes keep their visibility untested: a turn of the camera or a
    // new mesh in place must still be seen.
    {"CameraTurningTowardsAStillCubeSeesIt",
     [](Stage& s, Runtime& rt) {
         rt.Tick(0.02f);
         rt.Tick(0.02f);
         s.eye.transform().SetRotation(Quat::Euler(0, 180, 0));
         rt.Tick(0.02f);
     },
     {"visible"}},
    {"MeshGrowingIntoViewIsSeen",
     [](Stage& s, Runtime& rt) {
         rt.Tick(0.02f);
         rt.Tick(0.02f);
         // Centred at z = -50 and 200 m deep, the box now reaches from z = -150 to z = 50, past
         // the camera, though its transform never moved.
         s.cube.GetComponent<MeshFilter>()->mesh = Mesh::Box({200, 200, 200});
         rt.Tick(0.02f);
     },
     {"visible"}},
    {"RendererDestroyedWhileSeenSendsNothingMore",
     [](Stage& s, Runtime& rt) {
         s.InFront();
         rt.Tick(0.02f);
         // Destroying differs from disabling: no "invisible" follows.
         Destroy(s.cube);
         rt.Tick(0.02f);
         rt.Tick(0.02f);
     },
     {"visible"}},
};

INSTANTIATE_TEST_SUITE_P(Render, Visibility, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderWorld, FreshRuntimeStartsEmpty) {
    {
        // The inner block ends this Runtime before the next one is created. Its camera and
        // renderer must be registered first, or the empty checks below would prove nothing.
        Runtime rt;
        Stage stage;
        stage.InFront();
        rt.Tick(0.02f);
        ASSERT_EQ(Camera::main(), &stage.camera);
    }
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(RenderWorld::Current().renderers().empty());
}

}  // namespace
}  // namespace ak::test
