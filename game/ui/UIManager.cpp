/*
 * Keeps the driving screen in step with the game through events from the game and the camera, and
 * through operations registered by name in Describe. OnEnable subscribes and OnDisable undoes it,
 * while Start pushes the stored settings into the toggles. A ticket, toll or empty-tank panel
 * opens from an event and closes through one Hide method, reached either by a successful payment
 * or by a finished video, so the release steps sit in one place. The result panel instead keeps
 * the trip's pay in total, lets a video double it and pays it out on closing.
 */
#include "game/ui/UIManager.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/road/SPBUManager.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "game/ui/LocalizationManager.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleSettings.h"

namespace ak {
namespace {

// An empty reference is skipped, so a scene may leave out a panel or label without callers having
// to check.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->SetText(text);
}

std::string N0(std::int64_t value) { return TextFormat::Number(value, "N0"); }

// The element `index` of a list of toggles, switched on (its list runs as a press would).
void TurnOn(const std::vector<Ref<Toggle>>& toggles, int index) {
    // Stored settings arrive here as indexes; one outside the list, such as 3 with three toggles,
    // changes nothing instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    if (Toggle* t = toggles[static_cast<std::size_t>(index)].Get()) t->SetIsOn(true);
}

void Set(const Ref<Toggle>& toggle, bool on) {
    if (Toggle* t = toggle.Get()) t->SetIsOn(on);
}

// Position is an offset from the anchor, so the two must change together: x = -123 lies inside the
// parent with the anchor at the right edge (1, 0) but outside it with (0, 0).
void Place(const Ref<RectTransform>& control, const Vector2& anchor, const Vector2& position) {
    RectTransform* rect = control.Get();
    if (!rect) return;
    rect->SetAnchor(anchor);
    rect->anchoredPosition = position;
}

}  // namespace

void UIManager::Describe(TypeInfo<UIManager>& t) {
    // The strings are the names by which members are found from outside, so renaming a C++ member
    // should leave its string alone. Running state such as total, emptyFuelPrice and
    // visibilityIndex is not registered and starts from the header's defaults.
    t.Field("passengerLabel", &UIManager::passengerLabel)
        .Field("passengerLabel2", &UIManager::passengerLabel2)
        .Field("gear", &UIManager::gear)
        .Field("gearText", &UIManager::gearText)
        .Field("passengerResult", &UIManager::passengerResult)
        .Field("passengerBonusResult", &UIManager::passengerBonusResult)
        .Field("teloletResult", &UIManager::teloletResult)
        .Field("teloletBonusResult", &UIManager::teloletBonusResult)
        .Field("distanceResult", &UIManager::distanceResult)
        .Field("distanceBonusResult", &UIManager::distanceBonusResult)
        .Field("subTotalLabel", &UIManager::subTotalLabel)
        .Field("dendaResult", &UIManager::dendaResult)
        .Field("totalLabel", &UIManager::totalLabel)
        .Field("resultGO", &UIManager::resultGO)
        .Field("resultIklan", &UIManager::resultIklan)
        .Field("tilangGO", &UIManager::tilangGO)
        .Field("tilangAds", &UIManager::tilangAds)
        .Field("tilangLabel", &UIManager::tilangLabel)
        .Field("tollPaymentGo", &UIManager::tollPaymentGo)
        .Field("tollAds", &UIManager::tollAds)
        .Field("tollLabel", &UIManager::tollLabel)
        .Field("emptyFuelGo", &UIManager::emptyFuelGo)
        .Field("emptyFuelPriceLabel", &UIManager::emptyFuelPriceLabel)
        .Field("dashboardGO", &UIManager::dashboardGO)
        .Field("supirIndicatorGO", &UIManager::supirIndicatorGO)
        .Field("optionGO", &UIManager::optionGO)
        .Field("doorBtnImg", &UIManager::doorBtnImg)
        .Field("doorClose", &UIManager::doorClose)
        .Field("doorOpen", &UIManager::doorOpen)
        .Field("powerBtnImg", &UIManager::powerBtnImg)
        .Field("powerOff", &UIManager::powerOff)
        .Field("powerOn", &UIManager::powerOn)
        .Field("dashboardAnim", &UIManager::dashboardAnim)
        .Field("hudGroup", &UIManager::hudGroup)
        .Field("hudVisibility", &UIManager::hudVisibility)
        .Field("aiRemovalAd", &UIManager::aiRemovalAd)
        .Field("aiRemovalText", &UIManager::aiRemovalText)
        .Field("highGraphicToggle", &UIManager::highGraphicToggle)
        .Field("steerToggle", &UIManager::steerToggle)
        .Field("languageToggle", &UIManager::languageToggle)
        .Field("positionToggle", &UIManager::positionToggle)
        .Field("muteSoundToggle", &UIManager::muteSoundToggle)
        .Field("spionToggle", &UIManager::spionToggle)
        .Field("notifToggle", &UIManager::notifToggle)
        .Field("directionControl", &UIManager::directionControl)
        .Field("gasControl", &UIManager::gasControl)
        .Field("brakeControl", &UIManager::brakeControl)
        .Operation("ToggleTouch", &UIManager::ToggleTouch)
        .Operation("SelectSteerMethod", &UIManager::SelectSteerMethod)
        .Operation("ToggleLeftRight", &UIManager::ToggleLeftRight)
        .Operation("TogglePause", &UIManager::TogglePause)
        .Operation("ToggleGameObject", &UIManager::ToggleGameObject)
        .Operation("ChangeScebe", &UIManager::ChangeScebe)
        .Operation("ToggleBusDoor", &UIManager::ToggleBusDoor)
        .Operation("ToggleWiper", &UIManager::ToggleWiper)
        .Operation("ToggleTree", &UIManager::ToggleTree)
        .Operation("TogglePowerButton", &UIManager::TogglePowerButton)
        .Operation("ToggleDashboardUI", &UIManager::ToggleDashboardUI)
        .Operation("ToggleHUDVisibility", &UIManager::ToggleHUDVisibility)
        .Operation("UpdatePassengerLabel", &UIManager::UpdatePassengerLabel)
        .Operation("ShowResult", &UIManager::ShowResult)
        .Operation("DoubleResult", &UIManager::DoubleResult)
        .Operation("CloseResult", &UIManager::CloseResult)
        .Operation("ShowTilang", &UIManager::ShowTilang)
        .Operation("BayarTilang", &UIManager::BayarTilang)
        .Operation("HideTilang", &UIManager::HideTilang)
        .Operation("ShowTollPayment", &UIManager::ShowTollPayment)
        .Operation("BayarToll", &UIManager::BayarToll)
        .Operation("HideTollPayment", &UIManager::HideTollPayment)
        .Operation("ShowEmptyFuel", &UIManager::ShowEmptyFuel)
        .Operation("BuyEmptyFuel", &UIManager::BuyEmptyFuel)
        .Operation("HideEmptyFuel", &UIManager::HideEmptyFuel)
        .Operation("ShowAIRemoval", &UIManager::ShowAIRemoval)
        .Operation("HideAIRemoval", &UIManager::HideAIRemoval)
        .Operation("SetLowQuality", &UIManager::SetLowQuality)
        .Operation("SetMediumQuality", &UIManager::SetMediumQuality)
        .Operation("SetHighQuality", &UIManager::SetHighQuality)
        .Operation("SetMute", &UIManager::SetMute)
        .Operation("SetSpion", &UIManager::SetSpion)
        .Operation("SetNotif", &UIManager::SetNotif);
}

// ---- static ---------------------------------------------------------------------------------

bool UIManager::IsTouch() {
    // With no screen present the answer is false, so callers need no check of their own.
    const UIManager* hud = Instance.Get();
    return hud && hud->isTouchEmptyArea;
}

// Each call flips the indicator instead of setting a direction, so it must come once per gear
// change; two calls in a row bring back the old picture.
void UIManager::ReverseGearIcon() {
    if (UIManager* hud = Instance.Get()) hud->FlipGear();
}

// Read afresh on each call: the panel shows one reading and paying uses another. Without a stored
// value the fine is 1000.
int UIManager::Fine() { return PlayerPrefs::GetInt("DendaTilang", DEFAULT_FINE); }
int UIManager::Toll() { return PlayerPrefs::GetInt("BiayaToll", DEFAULT_TOLL); }

// ---- lifecycle ------------------------------------------------------------------------------

void UIManager::OnEnable() {
    // Taken before the toggles are touched, since switching one on runs its listeners, which may
    // save a steering index again. The direct SelectSteerMethod call then applies the stored
    // method even if no toggle reacted.
    const int steer = SaveStoreManager::SteerInput();
    TurnOn(steerToggle, steer);
    SelectSteerMethod(steer);
    // Each Add here has its Remove in OnDisable; a new subscription needs both, or a disabled
    // screen would still be called.
    GameManager::OnTripEnd.Add(this, &UIManager::ShowResult);
    GameManager::OnTilangStart.Add(this, &UIManager::ShowTilang);
    GameManager::OnEmptyFuelStart.Add(this, &UIManager::ShowEmptyFuel);
    GameManager::OnTrafficStuck.Add(this, &UIManager::ShowAIRemoval);
    GameManager::OnTrafficEnd.Add(this, &UIManager::HideAIRemoval);
    GameManager::OnTollPaymentStart.Add(this, &UIManager::ShowTollPayment);
    VehicleCamera::OnCabinView.Add(this, &UIManager::CabinView);
    VehicleCamera::OnTopView.Add(this, &UIManager::TopView);
}

void UIManager::Start() {
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    TurnOn(highGraphicToggle, SaveStoreManager::Quality());
    Set(muteSoundToggle, SaveStoreManager::Mute());
    Set(spionToggle, SaveStoreManager::Spion());
    Set(notifToggle, SaveStoreManager::Notification());
    // Applied directly as well, so the sound matches the save even when the toggle is missing.
    AudioToolkit::MuteAll(SaveStoreManager::Mute());
    TurnOn(languageToggle, LocalizationManager::Localization());
    // Held in a local because ToggleLeftRight and the toggles' listeners may save the setting
    // again before the second toggle is set.
    const bool reverse = SaveStoreManager::ReverseControl();
    ToggleLeftRight(reverse);
    // Two toggles show one flag: element 0 is on for the reversed layout, element 1 for the other.
    if (!positionToggle.empty()) Set(positionToggle[0], reverse);
    if (positionToggle.size() > 1) Set(positionToggle[1], !reverse);
}

void UIManager::OnDisable() {
    GameManager::OnTripEnd.Remove(this, &UIManager::ShowResult);
    GameManager::OnTilangStart.Remove(this, &UIManager::ShowTilang);
    GameManager::OnEmptyFuelStart.Remove(this, &UIManager::ShowEmptyFuel);
    GameManager::OnTrafficStuck.Remove(this, &UIManager::ShowAIRemoval);
    GameManager::OnTrafficEnd.Remove(this, &UIManager::HideAIRemoval);
    GameManager::OnTollPaymentStart.Remove(this, &UIManager::ShowTollPayment);
    VehicleCamera::OnCabinView.Remove(this, &UIManager::CabinView);
    VehicleCamera::OnTopView.Remove(this, &UIManager::TopView);
    // A panel closed by the scene going away must not be called by a later video.
    VideoAdsManager::videoFinish.Remove(this, &UIManager::DoubleResult);
    // These run whether or not a panel is open, so Remove has to accept a handler that is not
    // subscribed.
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideTilang);
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideTollPayment);
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideEmptyFuel);
}

// ---- touch, controls, settings --------------------------------------------------------------

void UIManager::ToggleTouch(bool b) {
    isTouchEmptyArea = b;
    // A release only clears the flag; the camera keeps the touch index it was given at the last
    // press.
    if (!b) return;
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (VehicleCamera* camera = bus ? bus->cam.Get() : nullptr) camera->touchIndex = Input::touchCount();
}

// Both flags come from one index, so they can't be on together: 1 picks the wheel, 2 the
// accelerometer, and any other value, such as 0, clears both. The index is saved as given, without
// a range check.
void UIManager::SelectSteerMethod(int index) {
    VehicleSettings::useSteeringWheel = index == 1;
    VehicleSettings::useAccelerometer = index == 2;
    SaveStoreManager::SteerInput(index);
}

void UIManager::ToggleLeftRight(bool isReverse) {
    // Reverse: pedals bottom-right with the accelerator at the outer edge, steering bottom-left;
    // otherwise the mirror image, the brake at the outer edge.
    if (isReverse) {
        // In both layouts the accelerator sits 220 units to the right of the brake (-123 against
        // -343, 343 against 123), so the pair changes sides without changing its order.
        Place(gasControl, {1, 0}, {-123.0f, 186.4f});
        Place(brakeControl, {1, 0}, {-343.0f, 158.1f});
        Place(directionControl, {0, 0}, {220.0f, 227.0f});
    } else {
        Place(gasControl, {0, 0}, {343.0f, 186.4f});
        Place(brakeControl, {0, 0}, {123.0f, 158.1f});
        Place(directionControl, {1, 0}, {-220.0f, 227.0f});
    }
    // Saved before the event goes out, so a listener that reads the store finds the new side.
    SaveStoreManager::ReverseControl(isReverse);
    OnReverse.Raise(isReverse);
}

// At the paused scale of 0.01, a hundred real seconds move game time on by one, so scaled time
// never stops fully.
void UIManager::TogglePause(bool b) { Time::SetTimeScale(b ? PAUSED_TIME_SCALE : 1.0f); }

void UIManager::ToggleGameObject(GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

void UIManager::ChangeScebe(int i) { SceneManager::LoadScene(i); }

void UIManager::ToggleBusDoor() { BusElementAssistant::ToggleDoor(); }

void UIManager::ToggleWiper() {
    // The wipers are the bus's own; until its controls declare them the message finds nobody.
    if (BusElementAssistant* bus = BusElementAssistant::_Instance.Get()) bus->gameObject().SendMessage("ToggleWiper");
}

void UIManager::ToggleTree() { OnTreeToggle.Raise(); }

// Refreshes the picture only; the engine is not switched here. Each press starts its own routine,
// and each reads the engine state when its own wait ends.
void UIManager::TogglePowerButton() { StartRoutine(PowerPicture()); }

Routine UIManager::PowerPicture() {
    // The engine gets 1.5 seconds to start or stop before it is looked at; reading it ahead of the
    // wait could show the state from before the press.
    co_await WaitForSeconds(POWER_PICTURE_DELAY);
    // Looked up after the wait, because the vehicle may have changed meanwhile. No vehicle counts
    // as not running.
    const VehicleController* v = BusElementAssistant::Vehicle();
    const bool running = v && v->engineRunning();
    Log::Info("engine running: ", running ? "True" : "False");
    // Like the door button, this shows what the next press does: powerOff while the engine runs,
    // powerOn otherwise.
    if (Image* img = powerBtnImg.Get()) img->SetSprite(running ? powerOff : powerOn);
}

void UIManager::ToggleDashboardUI() {
    Animator* anim = dashboardAnim.Get();
    if (!anim) return;
    // The animator's own parameter remembers the direction, so no separate flag is needed. The
    // exact comparison works because this method writes exactly 1 or -1; any value other than -1
    // makes the next press slide the dashboard out.
    const bool comingIn = anim->GetFloat("FloatMultiplier") == -1.0f;
    // Set before Play, so the restarted state already has the new direction.
    anim->SetFloat("FloatMultiplier", comingIn ? 1.0f : -1.0f);
    anim->Play("DashboardUI", 0, comingIn ? 0.25f : 0.5f);
    SetActive(supirIndicatorGO, comingIn);
}

void UIManager::ToggleHUDVisibility() {
    // An empty list would make the modulo below divide by zero.
    if (hudVisibility.empty()) return;
    // With the default steps 1, 0.5 and 0, the first press moves to index 1 (half opacity), the
    // next to 2 (invisible), and then (2 + 1) % 3 = 0 restores full opacity.
    visibilityIndex = (visibilityIndex + 1) % static_cast<int>(hudVisibility.size());
    if (CanvasGroup* group = hudGroup.Get()) group->SetAlpha(hudVisibility[static_cast<std::size_t>(visibilityIndex)]);
}

// The three quality handlers act only on true, so a toggle reporting that it went off can't
// overwrite the level chosen by the one that went on.
void UIManager::SetLowQuality(bool b) {
    if (b) SetQuality(0);
}
void UIManager::SetMediumQuality(bool b) {
    if (b) SetQuality(1);
}
void UIManager::SetHighQuality(bool b) {
    if (b) SetQuality(2);
}

// The save comes first, so listeners get the same level from the argument and from the store.
void UIManager::SetQuality(int q) {
    SaveStoreManager::Quality(q);
    OnQualitySet.Raise(q);
}

void UIManager::SetMute(bool b) {
    SaveStoreManager::Mute(b);
    AudioToolkit::MuteAll(SaveStoreManager::Mute());
    OnMute.Raise(b);
    // Played last, so the click falls under the new mute state and not the old one.
    AudioToolkit::Play("Button_OK");
}

void UIManager::SetSpion(bool b) { SaveStoreManager::Spion(b); }
void UIManager::SetNotif(bool b) { SaveStoreManager::Notification(b); }

// CabinView and TopView put the same two objects in opposite states. An object added to one must
// be added to the other, or it would stay as the previous view left it.
void UIManager::CabinView() {
    SetActive(dashboardGO, false);
    SetActive(supirIndicatorGO, true);
}

void UIManager::TopView() {
    SetActive(dashboardGO, true);
    SetActive(supirIndicatorGO, false);
}

// ---- labels and pictures --------------------------------------------------------------------

void UIManager::UpdatePassengerLabel() {
    const std::string count = std::to_string(BusElementAssistant::TotalPassenger());
    Write(passengerLabel, count);
    Write(passengerLabel2, count);
}

void UIManager::ShowDoorButtonPicture(bool doorIsOpen) {
    if (Image* img = doorBtnImg.Get()) img->SetSprite(doorIsOpen ? doorClose : doorOpen);
}

void UIManager::FlipGear() {
    RectTransform* indicator = gear.Get();
    if (!indicator) return;
    // The sign of the vertical scale is the gear state: positive for forward, negative for
    // reverse. Only the sign changes, so (1, 1, 1) becomes (1, -1, 1) and the size is kept.
    const Vector3 scale = indicator->transform().localScale();
    const Vector3 flipped{scale.x, -scale.y, scale.z};
    indicator->transform().SetLocalScale(flipped);
    Text* label = gearText.Get();
    if (!label) return;
    label->transform().SetLocalScale(flipped);
    // scale still holds the value from before the flip, so a negative y means the gear was in
    // reverse and is now forward: y = -1 gives a green D, y = 1 a red R.
    const bool forward = scale.y < 0.0f;
    label->SetText(forward ? "D" : "R");
    label->color = forward ? Color::Green() : Color::Red();
}

// ---- trip result ----------------------------------------------------------------------------

void UIManager::ShowResult() {
    // Subscribed only while a result is open; DoubleResult or CloseResult takes it off again.
    VideoAdsManager::videoFinish.Add(this, &UIManager::DoubleResult);
    // DoubleResult switches this button off, so each new result has to switch it back on.
    if (Button* b = resultIklan.Get()) b->SetInteractable(true);

    const float displayed = BusElementAssistant::TotalDistance();
    Write(distanceResult, TextFormat::Number(static_cast<double>(displayed), "N2"));
    Write(distanceBonusResult, N0(BusElementAssistant::DistanceBonus()));
    // The lifetime totals are read, increased and written back, so calling ShowResult twice for
    // one trip would count that trip twice.
    SaveStoreManager::Distance(SaveStoreManager::Distance() + displayed);

    const int passengers = BusElementAssistant::TotalPassenger();
    Write(passengerResult, std::to_string(passengers));
    Write(passengerBonusResult, N0(BusElementAssistant::PassengerBonus()));
    SaveStoreManager::Passenger(SaveStoreManager::Passenger() + passengers);

    Write(teloletResult, std::to_string(BusElementAssistant::TeloletCount()));
    Write(teloletBonusResult, std::to_string(BusElementAssistant::TeloletBonus()));
    // The type is spelled out so that the value is saved as a 32-bit integer and not as whatever a
    // bare literal would select.
    SaveFile::Default().Save(std::int32_t{0}, SaveStoreManager::LAST_TELOLET);

    const int subtotal =
        BusElementAssistant::PassengerBonus() + BusElementAssistant::DistanceBonus() + BusElementAssistant::TeloletBonus();
    Write(subTotalLabel, std::to_string(subtotal));
    // Fines are paid on the spot at the ticket panel, never taken from the trip's pay.
    const int fine = 0;
    Write(dendaResult, N0(fine));
    // Bonuses of 5000, 2000 and 300 give a subtotal of 7300, and with the fine at 0 total is 7300
    // too. It is a member because DoubleResult and CloseResult need it after this method returns.
    total = subtotal - fine;
    Write(totalLabel, N0(total));
    SaveStoreManager::Income(SaveStoreManager::Income() + total);

    // Resets the counter on the screen only; the bus's own count is not set here.
    Write(passengerLabel, "0");
    Write(passengerLabel2, "0");
    SetActive(resultGO, true);
}

// Handles a finished video: a total of 7300 becomes 14600.
void UIManager::DoubleResult() {
    if (Button* b = resultIklan.Get()) b->SetInteractable(false);
    total *= 2;
    Write(totalLabel, N0(total));
    // Limits a result to one doubling. The handler takes itself off while the event is being
    // raised, so Event has to allow removal during a raise.
    VideoAdsManager::videoFinish.Remove(this, &UIManager::DoubleResult);
}

void UIManager::CloseResult() {
    // Needed when no video was watched; otherwise a later one, say for a toll, would double a
    // total already paid out.
    VideoAdsManager::videoFinish.Remove(this, &UIManager::DoubleResult);
    // The money is handed over only now, so that a doubling is included.
    MoneyManager::GetMoney(total);
    OnContinue.Raise();
    SetActive(resultGO, false);
    // Comes last, after OnContinue has been raised for the finished trip and its panel is hidden.
    GameManager::StartTrip();
}

// ---- ticket, toll, empty tank, stuck traffic -------------------------------------------------

void UIManager::GiveControlBack() {
    // Lifts the locks that ShowEmptyFuel sets; without this the bus would stay uncontrollable with
    // its gas cut. With no vehicle there is nothing to release.
    if (VehicleController* v = BusElementAssistant::Vehicle()) {
        v->canControl = true;
        v->cutGas = false;
    }
}

void UIManager::ShowTilang() {
    // While the panel is open, a finished video calls the same Hide as a payment, which is how
    // watching one replaces the fine.
    VideoAdsManager::videoFinish.Add(this, &UIManager::HideTilang);
    // The video offer appears only if one is available; paying with money works either way.
    SetActive(tilangAds, VideoAdsManager::IsAvailable());
    Write(tilangLabel, N0(Fine()));
    SetActive(tilangGO, true);
}

void UIManager::BayarTilang() {
    // If UseMoney returns false the panel stays open and subscribed, so a video can still settle
    // the fine.
    if (MoneyManager::UseMoney(Fine())) HideTilang();
}

void UIManager::HideTilang() {
    SetActive(tilangGO, false);
    GiveControlBack();
    GameManager::EndTilang();
    // Left subscribed, a later video would end a ticket that is no longer open.
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideTilang);
}

void UIManager::ShowTollPayment() {
    VideoAdsManager::videoFinish.Add(this, &UIManager::HideTollPayment);
    SetActive(tollAds, VideoAdsManager::IsAvailable());
    Write(tollLabel, N0(Toll()));
    SetActive(tollPaymentGo, true);
}

void UIManager::BayarToll() {
    if (MoneyManager::UseMoney(Toll())) HideTollPayment();
}

// Gives no control back, unlike the ticket and empty-tank Hides; what follows a paid toll is left
// to GameManager.
void UIManager::HideTollPayment() {
    GameManager::PaidTollPayment();
    SetActive(tollPaymentGo, false);
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideTollPayment);
}

void UIManager::ShowEmptyFuel() {
    VideoAdsManager::videoFinish.Add(this, &UIManager::HideEmptyFuel);
    // The same watch-a-video object as the ticket panel's.
    SetActive(tilangAds, VideoAdsManager::IsAvailable());
    // Holds the bus while the panel is open: full brake, gas cut, driver input refused.
    if (VehicleController* v = BusElementAssistant::Vehicle()) {
        v->brakeInput = 1.0f;
        v->cutGas = true;
        v->canControl = false;
    }
    // The same share sets the price here and the refill in HideEmptyFuel, so changing the constant
    // keeps the two in step.
    const float litres = BusElementAssistant::GetCapacityByPercentage(EMPTY_FUEL_SHARE);
    const int pump = static_cast<int>(SPBUManager::GetPrice(litres));
    // The pump price plus 20 percent, with fractions dropped twice: 10007.9 is cut to 10007,
    // adding 2001.4 gives 12008.4, and 12008 is charged.
    emptyFuelPrice = static_cast<int>(static_cast<float>(pump) * 0.2f + static_cast<float>(pump));
    Write(emptyFuelPriceLabel, N0(emptyFuelPrice));
    SetActive(emptyFuelGo, true);
}

void UIManager::BuyEmptyFuel() {
    // Charges the price stored when the panel opened, so the player pays the amount shown even if
    // the pump price has moved since.
    if (MoneyManager::UseMoney(emptyFuelPrice)) HideEmptyFuel();
}

void UIManager::HideEmptyFuel() {
    // Adds fuel to what is left, and does so before the game and the driver resume, so neither
    // continues on the old level. Each call refills, so this must not be used merely to dismiss
    // the panel.
    BusElementAssistant::SetFuel(BusElementAssistant::Fuel() + BusElementAssistant::GetCapacityByPercentage(EMPTY_FUEL_SHARE));
    GameManager::EndEmptyFuel();
    GiveControlBack();
    SetActive(emptyFuelGo, false);
    VideoAdsManager::videoFinish.Remove(this, &UIManager::HideEmptyFuel);
}

void UIManager::ShowAIRemoval(std::string text) {
    // Without a video to offer, neither the removal nor its panel is set up.
    if (!VideoAdsManager::IsAvailable()) return;
    AIManager::AssignAIRemoval();
    SetActive(aiRemovalAd, true);
    Write(aiRemovalText, text);
}

// Also runs when ShowAIRemoval returned early, so ResignAIRemoval has to cope without an earlier
// assignment. The text is unused and is there to fit the event's signature.
void UIManager::HideAIRemoval(std::string) {
    AIManager::ResignAIRemoval();
    SetActive(aiRemovalAd, false);
}

}  // namespace ak
