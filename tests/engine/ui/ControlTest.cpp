/*
 * Tests UI controls: image fill, slider values, button presses, canvas group opacity and the end
 * of a text edit. Game objects are made through a static Create that takes no runtime, so each
 * test builds its Runtime first. Listeners that count calls or store arguments show whether an
 * event was raised and with what value. Value ranges and ways to block a button are kept in tables
 * that parameterized tests run through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/engine/core/Recorder.h"

namespace ak::test {
namespace {

struct FillCase {
    float set;
    float reads;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

// These run under the prefix "Amounts/ImageFill", so the plain ImageFill test further down can
// share the name without a clash.
TEST_P(ImageFill, StaysWithinZeroAndOne) {
    Runtime rt;
    auto& image = GameObject::Create("gauge").AddComponent<Image>();
    image.SetFillAmount(GetParam().set);
    EXPECT_EQ(image.fillAmount(), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ImageFill,
                         ::testing::Values(FillCase{1.7f, 1.0f}, FillCase{-0.3f, 0.0f}, FillCase{0.25f, 0.25f},
                                           FillCase{1.0f, 1.0f}));

TEST(ImageFill, AValueASceneFileWroteOutsideTheRangeReadsClamped) {
    Runtime rt;
    auto& image = GameObject::Create("gauge").AddComponent<Image>();
    // The value goes into the member through the type description and bypasses SetFillAmount, so
    // the getter has to do the clamping. The cast relies on the field being a float.
    const FieldInfo* field = TypeOf<Image>().FindField("fillAmount");
    ASSERT_NE(field, nullptr);
    *static_cast<float*>(field->address(image)) = 1.7f;
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

// The last member lists the values the listener should receive, in order; an empty list means no
// event.
struct SliderCase {
    const char* name;
    float min, max;
    bool wholeNumbers;
    float start, set;
    float reads;
    std::vector<float> raised;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class SliderValue : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderValue, ClampsAndRaisesOnlyOnChange) {
    Runtime rt;
    auto& slider = GameObject::Create("slider").AddComponent<Slider>();
    const SliderCase& c = GetParam();
    // The range goes in before the start value, so a start of 2 is set with the maximum of 10
    // already in place. The listener comes after the start value and sees only what SetValue
    // raises.
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.wholeNumbers;
    slider.SetValueWithoutNotify(c.start);
    std::vector<float> raised;
    slider.onValueChanged.AddListener([&](float v) { raised.push_back(v); });
    slider.SetValue(c.set);
    EXPECT_EQ(slider.value(), c.reads);
    EXPECT_EQ(raised, c.raised);
}

// The comparison with the old value comes after clamping: setting 3 on a slider that already
// stands at its maximum of 1 changes nothing and raises nothing. Listeners get the stored value,
// so 6.4 on a whole-number slider arrives as 6.
const SliderCase SLIDERS[] = {
    {"InRange", 0, 1, false, 0.25f, 0.75f, 0.75f, {0.75f}},
    {"AboveMax", 0, 1, false, 0.25f, 1.7f, 1.0f, {1.0f}},
    {"BelowMin", 0.25f, 1, false, 0.5f, 0.1f, 0.25f, {0.25f}},
    {"SameValue", 0, 1, false, 0.5f, 0.5f, 0.5f, {}},
    {"ClampedToTheValueItHas", 0, 1, false, 1.0f, 3.0f, 1.0f, {}},
    {"WholeNumbers", 0, 10, true, 2.0f, 6.4f, 6.0f, {6.0f}},
};

INSTANTIATE_TEST_SUITE_P(Values, SliderValue, ::testing::ValuesIn(SLIDERS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SliderValue, TheSilentSetterRaisesNothing) {
    Runtime rt;
    auto& slider = GameObject::Create("slider").AddComponent<Slider>();
    int raised = 0;
    slider.onValueChanged.AddListener([&](float) { ++raised; });
    slider.SetValueWithoutNotify(0.6f);
    EXPECT_EQ(slider.value(), 0.6f);
    EXPECT_EQ(raised, 0);
}

// Members are built in declaration order, so the runtime has to stay first. A press reaches two
// receivers: a binding to a recorder, which writes to the journal, and a listener, which writes to
// clicks.
class ButtonClick : public ::testing::Test {
protected:
    Runtime rt;
    Button& button = GameObject::Create("button").AddComponent<Button>();
    Recorder& scene = AddRecorder(GameObject::Create("target"), "bound");
    std::vector<std::string> clicks;

    ButtonClick() {
        // The binding names its operation as text, so renaming Ping in the recorder would break it
        // without a compile error here.
        button.onClick.AddBinding(Ref<Recorder>(scene), "Ping");
        button.onClick.AddListener([this] { clicks.push_back("listener"); });
        Journal().clear();  // the recorder's own lifecycle notes
    }
};

TEST_F(ButtonClick, APressRunsTheBindingThenTheListeners) {
    button.Press();
    EXPECT_EQ(Journal(), std::vector<std::string>{"bound:ping"});
    EXPECT_EQ(clicks, std::vector<std::string>{"listener"});
}

// RemoveAllListeners drops what AddListener added and leaves what AddBinding added.
TEST_F(ButtonClick, RemovingTheRunTimeListenersKeepsTheScenesBinding) {
    button.onClick.RemoveAllListeners();
    button.Press();
    EXPECT_EQ(Journal(), std::vector<std::string>{"bound:ping"});
    EXPECT_TRUE(clicks.empty());
}

struct BlockCase {
    const char* name;
    std::function<void(GameObject& panel, Button& button)> block;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class UnpressableButton : public ::testing::TestWithParam<BlockCase> {};

TEST_P(UnpressableButton, IgnoresPresses) {
    Runtime rt;
    GameObject& panel = GameObject::Create("panel");
    // The button sits below the panel, so a case can block it from above as well as directly.
    auto& button = GameObject::Create("button", panel.transform()).AddComponent<Button>();
    int pressed = 0;
    button.onClick.AddListener([&] { ++pressed; });
    // Blocking happens after the listener is attached, so a count of zero means that the press was
    // ignored, not that nobody was listening.
    GetParam().block(panel, button);
    button.Press();
    EXPECT_EQ(pressed, 0);
}

// Two cases act on the button itself and two on its parent. The names become test names, so they
// must be unique and free of spaces.
const BlockCase BLOCKS[] = {
    {"OwnFlag", [](GameObject&, Button& b) { b.SetInteractable(false); }},
    {"GroupAbove", [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>().interactable = false; }},
    {"Inactive", [](GameObject& p, Button&) { p.SetActive(false); }},
    {"Disabled", [](GameObject&, Button& b) { b.SetEnabled(false); }},
};

INSTANTIATE_TEST_SUITE_P(Blocks, UnpressableButton, ::testing::ValuesIn(BLOCKS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasGroupOpacity, MultipliesDownTheTreeAndSkipsDisabledGroups) {
    Runtime rt;
    GameObject& hud = GameObject::Create("hud");
    GameObject& panel = GameObject::Create("panel", hud.transform());
    GameObject& label = GameObject::Create("label", panel.transform());
    // One group is set through SetAlpha and the others by writing the field, and both ways have to
    // count.
    hud.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& off = label.AddComponent<CanvasGroup>();
    off.alpha = 0.0f;
    off.SetEnabled(false);
    // The label's own group has alpha 0 but is disabled, so it is left out: 0.5 from the panel
    // times 0.5 from the hud gives 0.25. The hud has no group above it and keeps its own 0.5.
    EXPECT_EQ(CanvasGroup::AlphaOf(label), 0.25f);
    EXPECT_EQ(CanvasGroup::AlphaOf(hud), 0.5f);
}

TEST(TextInput, EndingAnEditRaisesTheTextAsTyped) {
    Runtime rt;
    auto& field = GameObject::Create("name").AddComponent<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    // The markup in the text must reach the listener unchanged, neither stripped nor escaped.
    field.text = "Budi <b>";
    field.EndEdit();
    EXPECT_EQ(ended, std::vector<std::string>{"Budi <b>"});
}

}  // namespace
}  // namespace ak::test
