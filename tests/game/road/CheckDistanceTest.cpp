#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/road/CheckDistance.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The main camera at the origin looks along +Z; the watched box stands `ahead` metres in front
// of it and switches a detail object of its own.
struct ProximitySwitch : GameFixture {
    GameObject* eye = nullptr;
    CheckDistance* check = nullptr;
    GameObject* detail = nullptr;
    std::vector<std::string> heard;

    void Build(float ahead) {
        eye = &GameObject::Create("Main Camera");
        eye->SetTag(Camera::MAIN_CAMERA_TAG);
        eye->AddComponent<Camera>();
        GameObject& o = GameObject::Create("Billboard");
        o.transform().SetPosition({0, 0, ahead});
        o.AddComponent<MeshFilter>().mesh = Mesh::Box();
        o.AddComponent<MeshRenderer>();
        detail = &GameObject::Create("Detail");
        check = &o.AddComponent<CheckDistance>();
        check->obj = detail;
        check->OnNear.AddListener([this] { heard.push_back("near"); });
        check->OnFar.AddListener([this] { heard.push_back("far"); });
    }
};

struct DistanceCase {
    const char* name;
    float ahead;
    bool near;
};

class ProximityThreshold : public ProximitySwitch, public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ProximityThreshold, BelowTheThresholdIsNearAndExactlyAtItIsFar) {
    Build(GetParam().ahead);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{GetParam().near ? "near" : "far"})) << "the first check comes at once";
    EXPECT_EQ(detail->activeSelf(), GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(CheckDistance, ProximityThreshold,
                         ::testing::Values(DistanceCase{"JustInside", 99.99f, true}, DistanceCase{"ExactlyAtTheThreshold", 100.0f, false},
                                           DistanceCase{"Beyond", 150.0f, false}, DistanceCase{"Close", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProximityTimingTest : ProximitySwitch, ::testing::Test {};

// Once a second while seen; nothing while no camera sees it, whatever the camera does meanwhile.
TEST_F(ProximityTimingTest, ChecksOnceASecondOnlyWhileSeen) {
    Build(150);
    Seconds(3.1f);
    EXPECT_EQ(heard.size(), 4u) << "at once, then at 1, 2 and 3 s";
    eye->transform().SetRotation(Quat::Euler(0, 180, 0));  // looks away
    Frames(1);
    heard.clear();
    eye->transform().SetPosition({0, 0, 140});  // near, but looking away
    Seconds(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(detail->activeSelf());
    eye->transform().SetRotation(Quat::Identity);  // behind it now, looking at it
    eye->transform().SetPosition({0, 0, 120});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"near"}));
    EXPECT_TRUE(detail->activeSelf());
}

}  // namespace
}  // namespace ak::test
