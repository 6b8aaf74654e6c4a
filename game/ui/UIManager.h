#pragma once
// The driving screen: the panels that interrupt a drive (trip result, ticket, toll, empty tank,
// stuck traffic), the passenger counter, the gear indicator, the power picture, the dashboard
// slide, the opacity steps, where the pedals and the steering control sit, the steering method
// and the options. The settings go out as static events (quality, mute, control side, trees,
// continue) to which the traffic cap, the weather, the audio, the steering wheel and the
// passengers listen.
//
// Each interrupting panel lives from its Show to its Hide, and so does its subscription to the
// rewarded-video event. Both Hides that took the wheel away give it back.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;

using TreeEventHandler = Event<>;
using QualityEventHandler = Event<int>;
using ControlEventHandler = Event<bool>;
using MuteEventHandler = Event<bool>;
using TerminalEventHandler = Event<>;

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    static inline TreeEventHandler OnTreeToggle;
    static inline QualityEventHandler OnQualitySet;
    static inline ControlEventHandler OnReverse;
    static inline MuteEventHandler OnMute;
    static inline TerminalEventHandler OnContinue;

    static constexpr float PAUSED_TIME_SCALE = 0.01f;  // paused play still creeps
    static constexpr int TARGET_FRAME_RATE = 45;
    static constexpr float POWER_PICTURE_DELAY = 1.5f;
    static constexpr float EMPTY_FUEL_SHARE = 0.15f;
    static constexpr int DEFAULT_FINE = 1000;
    static constexpr int DEFAULT_TOLL = 500;

    Ref<Text> passengerLabel;
    Ref<Text> passengerLabel2;
    bool isTouchEmptyArea = false;
    Ref<RectTransform> gear;
    Ref<Text> gearText;
    Ref<Text> passengerResult;
    Ref<Text> passengerBonusResult;
    Ref<Text> teloletResult;
    Ref<Text> teloletBonusResult;
    Ref<Text> distanceResult;
    Ref<Text> distanceBonusResult;
    Ref<Text> subTotalLabel;
    Ref<Text> dendaResult;
    Ref<Text> totalLabel;
    Ref<GameObject> resultGO;
    Ref<Button> resultIklan;
    Ref<GameObject> tilangGO;
    Ref<GameObject> tilangAds;
    Ref<Text> tilangLabel;
    Ref<GameObject> tollPaymentGo;
    Ref<GameObject> tollAds;
    Ref<Text> tollLabel;
    int emptyFuelPrice = 0;
    Ref<GameObject> emptyFuelGo;
    Ref<Text> emptyFuelPriceLabel;
    Ref<GameObject> dashboardGO;
    Ref<GameObject> supirIndicatorGO;
    Ref<GameObject> optionGO;
    Ref<Image> doorBtnImg;
    std::string doorClose;
    std::string doorOpen;
    Ref<Image> powerBtnImg;
    std::string powerOff;
    std::string powerOn;
    Ref<Animator> dashboardAnim;
    Ref<CanvasGroup> hudGroup;
    std::vector<float> hudVisibility{1.0f, 0.5f, 0.0f};
    int visibilityIndex = 0;
    Ref<GameObject> aiRemovalAd;
    Ref<Text> aiRemovalText;
    std::vector<Ref<Toggle>> highGraphicToggle;
    std::vector<Ref<Toggle>> steerToggle;
    std::vector<Ref<Toggle>> languageToggle;
    std::vector<Ref<Toggle>> positionToggle;
    Ref<Toggle> muteSoundToggle;
    Ref<Toggle> spionToggle;
    Ref<Toggle> notifToggle;
    Ref<RectTransform> directionControl;
    Ref<RectTransform> gasControl;
    Ref<RectTransform> brakeControl;
    int total = 0;

    static void Describe(TypeInfo<UIManager>& t);

    // ---- static ----
    // Whether a finger is on the empty screen area (the cabin view turns only then).
    static bool IsTouch();
    // The gear control changed between forward and reverse.
    static void ReverseGearIcon();

    // ---- touch, controls, settings ----
    void ToggleTouch(bool b);
    void SelectSteerMethod(int index);
    void ToggleLeftRight(bool isReverse);
    void TogglePause(bool b);
    void ToggleGameObject(GameObject* object);
    void ChangeScebe(int i);
    void ToggleBusDoor();
    void ToggleWiper();
    void ToggleTree();
    void TogglePowerButton();
    void ToggleDashboardUI();
    void ToggleHUDVisibility();
    void SetLowQuality(bool b);
    void SetMediumQuality(bool b);
    void SetHighQuality(bool b);
    void SetMute(bool b);
    void SetSpion(bool b);
    void SetNotif(bool b);

    // ---- labels and pictures ----
    void UpdatePassengerLabel();
    // The door button shows the picture of what pressing it does next.
    void ShowDoorButtonPicture(bool doorIsOpen);

    // ---- panels ----
    void ShowResult();
    void DoubleResult();
    void CloseResult();
    void ShowTilang();
    void BayarTilang();
    void HideTilang();
    void ShowTollPayment();
    void BayarToll();
    void HideTollPayment();
    void ShowEmptyFuel();
    void BuyEmptyFuel();
    void HideEmptyFuel();
    void ShowAIRemoval(std::string text);
    void HideAIRemoval(std::string text);

    // The fine and the toll, from the player preferences (never written by the game).
    static int Fine();
    static int Toll();

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetQuality(int q);
    void FlipGear();
    void CabinView();
    void TopView();
    static void GiveControlBack();
    Routine PowerPicture();
};

}  // namespace ak
