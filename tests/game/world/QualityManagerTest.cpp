#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIManager.h"
#include "game/world/QualityManager.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The saved setting the groups start from, the HUD setting chosen after (-1: none), and what each group
// shows then. The low-only group starts inactive, as a scene authors it for high quality.
struct QualityCase {
    int saved;
    int chosen;
    bool low, medium, high;
};

class QualityGroups : public GameFixture, public ::testing::TestWithParam<QualityCase> {
protected:
    // As the options panel's three toggles do; -1 chooses nothing.
    static void Choose(UIManager& hud, int q) {
        if (q == 0) hud.SetLowQuality(true);
        if (q == 1) hud.SetMediumQuality(true);
        if (q == 2) hud.SetHighQuality(true);
    }
    GameObject& Group(const char* name, bool active) {
        GameObject& o = GameObject::Create(name);
        o.SetActive(active);
        return o;
    }
};

TEST_P(QualityGroups, FollowTheSavedSettingThenTheHud) {
    const QualityCase c = GetParam();
    SaveStoreManager::Quality(c.saved);
    auto& hud = GameObject::Create("HUD").AddComponent<UIManager>();
    GameObject& low = Group("Low", false);
    GameObject& medium = Group("Medium", true);
    GameObject& high = Group("High", true);
    GameObject& holder = GameObject::Create("Quality");
    holder.SetActive(false);
    auto& quality = holder.AddComponent<QualityManager>();
    quality.lowOnly = {&low};
    quality.mediumObjectContainer = {&medium};
    quality.highObjectContainer = {&high};
    holder.SetActive(true);
    Frames(1);
    Choose(hud, c.chosen);
    EXPECT_EQ(low.activeSelf(), c.low);
    EXPECT_EQ(medium.activeSelf(), c.medium);
    EXPECT_EQ(high.activeSelf(), c.high);
}

INSTANTIATE_TEST_SUITE_P(QualityManager, QualityGroups,
                         ::testing::Values(QualityCase{2, 2, false, true, true},
                                           QualityCase{2, 1, false, true, false},
                                           QualityCase{2, 0, true, false, false},
                                           QualityCase{0, 0, true, false, false},
                                           // low to high: the low-only group stays on
                                           QualityCase{0, 2, true, true, true},
                                           QualityCase{0, 1, true, true, false},
                                           QualityCase{1, 2, false, true, true},
                                           // a saved value out of range counts as low
                                           QualityCase{5, -1, true, false, false}));

TEST(QualityManagerLifetime, ADisabledManagerNoLongerFollowsTheHud) {
    GameFixture f;
    SaveStoreManager::Quality(2);
    auto& hud = GameObject::Create("HUD").AddComponent<UIManager>();
    GameObject& high = GameObject::Create("High");
    GameObject& holder = GameObject::Create("Quality");
    holder.SetActive(false);
    holder.AddComponent<QualityManager>().highObjectContainer = {&high};
    holder.SetActive(true);
    holder.SetActive(false);
    hud.SetLowQuality(true);
    EXPECT_TRUE(high.activeSelf());
}

}  // namespace
}  // namespace ak::test
