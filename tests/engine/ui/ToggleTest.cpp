/*
 * Checks how toggles in one group switch each other off, and what their value-changed lists raise
 * while doing so. The fixture puts three toggles in a group, turns the first on silently and
 * collects what each raises in one shared list, so a test can read both the end states and the
 * order of calls across toggles. The group tests reach the toggles through the raising setter, the
 * silent setter and a press. The last two tests use a toggle without a group, once as the caller
 * of a bound operation and once as the target of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ak::test {
namespace {

// Three quality toggles in one group, the way the options panel holds them; each logs what its
// value-changed list raises.
class QualityToggles : public ::testing::Test {
protected:
    // Declared first because members are built in declaration order: the runtime must exist before
    // options creates its object, and it is destroyed after the other members.
    Runtime rt;
    GameObject& options = GameObject::Create("options");
    ToggleGroup& group = options.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> raised;

    QualityToggles() {
        for (int i = 0; i < 3; ++i) {
            auto& t = GameObject::Create("quality" + std::to_string(i), options.transform()).AddComponent<Toggle>();
            t.group = Ref<ToggleGroup>(group);
            // The index is captured by value, since the loop variable is gone by the time a toggle
            // raises.
            t.onValueChanged.AddListener([this, i](bool on) { raised.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
            toggles.push_back(&t);
        }
        // Set silently so that raised starts empty and a test can compare the whole list.
        toggles[0]->SetIsOnWithoutNotify(true);
    }

    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(QualityToggles, TurningOneOnFromCodeTurnsTheOtherOffAndBothRaise) {
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(raised, (std::vector<std::string>{"0:off", "2:on"}));
}

TEST_F(QualityToggles, TheSameValueAgainRaisesNothing) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(raised.empty());
}

TEST_F(QualityToggles, TheLastOneOnCannotBeSwitchedOff) {
    toggles[0]->SetIsOn(false);
    toggles[0]->Press();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(QualityToggles, AGroupThatAllowsSwitchingOffLetsAllBeOff) {
    group.allowSwitchOff = true;
    toggles[0]->Press();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(raised, std::vector<std::string>{"0:off"});
}

TEST_F(QualityToggles, AHiddenPanelKeepsItsToggleExclusive) {
    options.SetActive(false);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(raised, (std::vector<std::string>{"0:off", "1:on"}));
}

TEST_F(QualityToggles, TheSilentSetterKeepsTheGroupExclusiveWithoutRaising) {
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(QualityToggles, APlayersPressRaisesLikeCode) {
    toggles[1]->Press();
    EXPECT_EQ(raised, (std::vector<std::string>{"0:off", "1:on"}));
}

TEST(ToggleBinding, ASceneBindingPassesTheNewValueToTheBoundOperation) {
    Runtime rt;
    GameObject& panel = GameObject::Create("mirrorPanel");
    auto& toggle = GameObject::Create("mirror").AddComponent<Toggle>();
    toggle.onValueChanged.AddBinding(Ref<GameObject>(panel), "SetActive");
    toggle.onValueChanged.AddListener([](bool) {});
    toggle.onValueChanged.RemoveAllListeners();
    // True and then false: a binding that ignored the value and always passed true would leave the
    // panel active.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(toggle.onValueChanged.bindings.size(), 1u);
}

TEST(ToggleBinding, AnotherControlCanTurnItOnThroughItsDeclaredOperation) {
    Runtime rt;
    auto& toggle = GameObject::Create("mute").AddComponent<Toggle>();
    std::vector<bool> raised;
    toggle.onValueChanged.AddListener([&](bool on) { raised.push_back(on); });
    const OperationInfo* op = TypeOf<Toggle>().FindOperation("SetIsOn");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(CallOperation(toggle, *op, OpArg(true)));
    EXPECT_EQ(raised, std::vector<bool>{true});
}

}  // namespace
}  // namespace ak::test
