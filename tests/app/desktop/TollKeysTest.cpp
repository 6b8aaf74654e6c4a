// The toll panel by key and controller: Return, or the controller's A, presses its pay button
// while it shows, as a finger on the button would; while no panel shows, it pays nothing.
#include <gtest/gtest.h>

#include "app/controls/BusControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/MoneyManager.h"
#include "game/infra/GameTypes.h"
#include "game/road/TollGate.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/KeyScript.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 45.0f;

enum class Pay { ReturnKey, ControllerA };

void Press(Runtime& rt, Pay how) {
    if (how == Pay::ReturnKey) {
        test::FeedKeys(rt, "0.02 key down Return\n0.1 key up Return\n", 0.2f, DT);
    } else {
        test::PressPad(rt, SDL_CONTROLLER_BUTTON_A, DT);
    }
}

class TollKeys : public ::testing::TestWithParam<Pay> {};

TEST_P(TollKeys, PaysTheTollWhileThePanelShows) {
    TempDataFolder data;
    Runtime rt;
    RegisterGameTypes();
    ASSERT_TRUE(SceneManager::LoadScene("TestTown"));
    GameObject::Create("Controls").AddComponent<BusControls>();
    VehicleController* bus = BusElementAssistant::Vehicle();
    ASSERT_NE(bus, nullptr);
    bus->aiController = true;
    test::FeedKeys(rt, "", 0.1f, DT);
    const MoneyManager* wallet = MoneyManager::_Instance.Get();
    const GameObject* panel = UIManager::Instance.Get()->tollPaymentGo.Get();
    const int before = wallet->money;
    Press(rt, GetParam());
    EXPECT_EQ(wallet->money, before) << "no panel, nothing to pay";
    // Up to the toll plaza's eastbound barrier (x = 62.6), its front a metre short of it.
    bus->transform().SetPositionAndRotation({55.2f, 0.5f, 602.0f}, Quat::Euler(0.0f, 90.0f, 0.0f));
    test::FeedKeys(rt, "", 0.1f, DT);
    ASSERT_TRUE(panel->activeSelf());
    Press(rt, GetParam());
    EXPECT_EQ(wallet->money, before - 500);
    EXPECT_FALSE(panel->activeSelf());
    TollGate* gate = nullptr;
    for (Scene* scene : rt.Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (TollGate* g : root->GetComponentsInChildren<TollGate>()) {
                if (g->gameObject().name() == "TollGateEast") gate = g;
            }
        }
    }
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isOpen);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TollKeys, ::testing::Values(Pay::ReturnKey, Pay::ControllerA),
                         [](const auto& info) { return info.param == Pay::ReturnKey ? "ReturnKey" : "ControllerA"; });

}  // namespace
}  // namespace ak
