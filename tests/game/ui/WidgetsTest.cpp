// The two-language texts and the small widgets: picture cycling, the sound button, the
// selection frame and the pulse.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/OutlineElement.h"
#include "game/ui/ScalePingPong.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIToggleSprite.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// GameFixture comes first among the bases, so it is fully built before the language member creates
// its object.
struct Widgets : GameFixture, ::testing::Test {
    LocalizationManager& language = GameObject::Create("Language").AddComponent<LocalizationManager>();

    // An English and an Indonesian toggle wired to the manager, as the options panel wires them.
    std::pair<Toggle*, Toggle*> LanguageToggles() {
        Toggle& english = GameObject::Create("English").AddComponent<Toggle>();
        Toggle& bahasa = GameObject::Create("Bahasa").AddComponent<Toggle>();
        // The handlers are bound by name as text, so the compiler does not check them: a renamed
        // method has to be changed here as well.
        english.onValueChanged.AddBinding(Ref<LocalizationManager>(language), "SetEnglish");
        bahasa.onValueChanged.AddBinding(Ref<LocalizationManager>(language), "SetBahasa");
        return {&english, &bahasa};
    }
    static LocalizedText& Label(const std::string& english, const std::string& indonesian, bool active = true) {
        // The label is expected to show its text without any further call, so both texts must be
        // in place before the scope closes.
        Runtime::ConstructionScope scope;
        GameObject& o = GameObject::Create(english);
        // Set before the components are added, so a label made hidden has not been shown in any
        // language until a test activates it.
        o.SetActive(active);
        o.AddComponent<Text>();
        auto& text = o.AddComponent<LocalizedText>();
        // The order matches the language numbers: 0 for English, 1 for Indonesian.
        text.localizedText = {english, indonesian};
        return text;
    }
    static std::string Shown(const LocalizedText& t) { return t.gameObject().GetComponent<Text>()->text; }
};

TEST_F(Widgets, AFreshInstallIsInEnglish) {
    const LocalizedText& speed = Label("Speed", "Kecepatan");
    EXPECT_EQ(LocalizationManager::Localization(), 0);
    EXPECT_EQ(Shown(speed), "Speed");
}

// Turning English off changes nothing; turning Indonesian on stores it and rewrites every
// enabled text; a text hidden meanwhile shows the new language when it is shown again.
TEST_F(Widgets, TheLanguageTogglesSwitchEveryTextAndAHiddenOneOnItsReturn) {
    const LocalizedText& speed = Label("Speed", "Kecepatan");
    LocalizedText& fuel = Label("Fuel", "Bensin", false);
    auto [english, bahasa] = LanguageToggles();
    english->SetIsOn(true);
    english->SetIsOn(false);
    EXPECT_EQ(LocalizationManager::Localization(), 0);
    // The two calls on the English toggle make one click between them, so switching on and off
    // does not sound twice.
    EXPECT_EQ(sound->Count(Kind::Start, "Button_OK"), 1);
    bahasa->SetIsOn(true);
    EXPECT_EQ(LocalizationManager::Localization(), 1);
    EXPECT_EQ(Shown(speed), "Kecepatan");
    EXPECT_EQ(Shown(fuel), "") << "disabled: not rewritten";
    fuel.gameObject().SetActive(true);
    EXPECT_EQ(Shown(fuel), "Bensin");
    // The manager's own switch flips the stored language, here from 1 back to 0, and rewrites the
    // visible texts just as the toggles do.
    language.ToggleLocalization();
    EXPECT_EQ(LocalizationManager::Localization(), 0);
    EXPECT_EQ(Shown(speed), "Speed");
}

TEST_F(Widgets, APictureCyclingButtonWithThreePicturesReturnsToTheFirstAfterThreePresses) {
    GameObject& o = GameObject::Create("Lights");
    Image& image = o.AddComponent<Image>();
    Button& button = o.AddComponent<Button>();
    auto& cycle = o.AddComponent<UIToggleSprite>();
    // A press moves on before it shows, so the first press gives the second picture, and the third
    // wraps round from the last to the first.
    cycle.sprites = {"headlight-off", "headlight-low", "headlight-high"};
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        button.Press();
        seen.push_back(image.sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"headlight-low", "headlight-high", "headlight-off"}));
    // With cycling switched off the button can still be pressed, but the picture stays where it
    // was.
    cycle.canToggle = false;
    button.Press();
    EXPECT_EQ(image.sprite, "headlight-off");
}

TEST_F(Widgets, ASoundButtonShownTwicePlaysOncePerPress) {
    GameObject& o = GameObject::Create("Ok");
    Button& button = o.AddComponent<Button>();
    o.AddComponent<UIButton>().sfxID = "Button_OK";
    // Each round disables and enables the button again. If enabling added a listener that
    // disabling did not take off, the press would start the sound three times: once for the first
    // enabling and once for each round.
    for (int i = 0; i < 2; ++i) {
        o.SetActive(false);
        o.SetActive(true);
    }
    button.Press();
    EXPECT_EQ(sound->Count(Kind::Start, "Button_OK"), 1);
}

TEST_F(Widgets, EnablingAnItemListHighlightsTheEquippedItem) {
    SaveStoreManager::Velg(2);
    GameObject& list = GameObject::Create("Rims");
    // The list stays inactive while it is built, so the items are enabled together, after their
    // frame, group and id have been set.
    list.SetActive(false);
    GameObject& frame = GameObject::Create("Frame", list.transform());
    // The frame starts off-centre, hidden and directly under the list, so each of the checks at
    // the end needs a real change.
    frame.AddComponent<RectTransform>().anchoredPosition = {40, 40};
    frame.SetActive(false);
    std::vector<GameObject*> items;
    for (int id = 0; id < 3; ++id) {
        GameObject& item = GameObject::Create("Rim" + std::to_string(id), list.transform());
        GameObject::Create("Picture", item.transform());
        auto& outline = item.AddComponent<OutlineElement>();
        // All three items share this one frame; the item whose id equals the saved 2 has to take
        // it, and the others must leave it alone.
        outline.outline = &frame;
        outline.group = eGroupOutline::VELG;
        outline.id = id;
        items.push_back(&item);
    }
    list.SetActive(true);
    EXPECT_EQ(frame.transform().parent(), &items[2]->transform());
    EXPECT_EQ(frame.transform().GetSiblingIndex(), 0) << "behind the item's own picture";
    EXPECT_EQ(frame.GetComponent<RectTransform>()->anchoredPosition, Vector2(0, 0));
    EXPECT_TRUE(frame.activeSelf());
}

// A pulse to 1.2 from 1 switches its goal within 0.1 of it: it swings between about 1.06 and
// 1.14, and a stop puts the normal scale back at once.
TEST_F(Widgets, APulseSwingsBetweenItsBoundsUntilStopped) {
    GameObject& o = GameObject::Create("Pulse");
    auto& pulse = o.AddComponent<ScalePingPong>();
    pulse.target = 1.2f;
    pulse.speed = 4.0f;
    pulse.StartPingPong();
    // Both start outside the possible range, so the first measured frame replaces them.
    float low = 10.0f, high = 0.0f;
    // The pulse starts from scale 1, below its later turning point. These frames let it pass, or
    // the lowest value would be 1 and not about 1.06.
    Frames(50);
    for (int i = 0; i < 500; ++i) {
        Frames(1);
        low = std::min(low, o.transform().localScale().x);
        high = std::max(high, o.transform().localScale().x);
    }
    // The distance to the goal is measured over three equal axes, so 0.1 in all is 0.1 / √3 ≈
    // 0.058 on one axis: 1.2 - 0.058 = 1.142 above and 1.058 below. The tolerance covers the last
    // step before the turn.
    EXPECT_NEAR(high, 1.2f - 0.1f / std::sqrt(3.0f), 0.01f);
    EXPECT_NEAR(low, 1.0f + 0.1f / std::sqrt(3.0f), 0.01f);
    pulse.StopPingPong();
    EXPECT_EQ(o.transform().localScale(), Vec3::One);
    // Further frames show that the pulse has really ended and does not move the scale away from 1
    // again.
    Frames(5);
    EXPECT_EQ(o.transform().localScale(), Vec3::One);
}

}  // namespace
}  // namespace ak::test
