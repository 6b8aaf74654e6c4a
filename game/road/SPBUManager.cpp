/*
 * Sells fuel to the bus, then pours it in over many frames. Open records the bus's fuel fraction
 * as the floor of the sale and starts the hub's transaction; CalculateAmount turns the slider's
 * height above that floor into an amount and a price. CheckMoney leads to Buy, which pays, ends
 * the transaction and starts SetRefill, which still reads the amount. From then on isRefill lets
 * Update raise fuel and gauge until refillTarget. The static functions reach the station through
 * _Instance and also answer when there is none.
 */
#include "game/road/SPBUManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/road/PomBehaviour.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

void Write(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->SetText(text);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// The bus's fuel as a fraction of its tank; a tank fuller than full reads full.
float FuelFraction() {
    const float max = BusElementAssistant::MaxFuel();
    // With no tank size the bus counts as full, which avoids dividing by zero and leaves nothing
    // to sell.
    return max > 0.0f ? std::min(BusElementAssistant::Fuel() / max, 1.0f) : 1.0f;
}

}  // namespace

void SPBUManager::Describe(TypeInfo<SPBUManager>& t) {
    t.Field("engineBtn", &SPBUManager::engineBtn)
        .Field("amountSlider", &SPBUManager::amountSlider)
        .Field("amountLabel", &SPBUManager::amountLabel)
        .Field("priceLabel", &SPBUManager::priceLabel)
        .Field("spbuAmount", &SPBUManager::spbuAmount)
        .Field("refillImage", &SPBUManager::refillImage)
        .Field("pricePerLitre", &SPBUManager::pricePerLitre)
        .Field("durationPerLitre", &SPBUManager::durationPerLitre)
        .Field("spbuWarning", &SPBUManager::spbuWarning)
        .Operation("CalculateAmount", &SPBUManager::CalculateAmount)
        .Operation("CheckMoney", &SPBUManager::CheckMoney)
        .Operation("Buy", &SPBUManager::Buy)
        .Operation("EndTransaction", &SPBUManager::EndTransaction)
        .Operation("SetRefill", &SPBUManager::SetRefill)
        .Operation("HideRefillImage", &SPBUManager::HideRefillImage);
}

// ---- static ---------------------------------------------------------------------------------

bool SPBUManager::Refilling() {
    const SPBUManager* station = _Instance.Get();
    return station && station->isRefill;
}

Button* SPBUManager::EngineButton() {
    const SPBUManager* station = _Instance.Get();
    return station ? station->engineBtn.Get() : nullptr;
}

void SPBUManager::ShowAmount() {
    if (SPBUManager* station = _Instance.Get()) station->Open();
}

void SPBUManager::ShowWarning(bool b) {
    if (const SPBUManager* station = _Instance.Get()) SetActive(station->spbuWarning, b);
}

// Usable with no station present: 10 litres then cost 10 * 250 = 2500.
float SPBUManager::GetPrice(float litres) {
    const SPBUManager* station = _Instance.Get();
    return static_cast<float>(station ? station->pricePerLitre : DEFAULT_PRICE_PER_LITRE) * litres;
}

// ---- the panel ------------------------------------------------------------------------------

// A second bay holding the bus hears the same press: the panel opens once, with one transaction.
void SPBUManager::Open() {
    if (PanelShown()) return;
    const float fraction = FuelFraction();
    // CalculateAmount below reads the slider back, so it must already stand at the fuel level for
    // the amount to start at zero.
    if (Slider* slider = amountSlider.Get()) slider->SetValueWithoutNotify(fraction);
    defaultValue = fraction;
    SetGauge(fraction);
    Write(amountLabel, "0.00");
    Write(priceLabel, "0.00");
    CalculateAmount();
    SetActive(spbuAmount, true);
    GameManager::StartTransaction();
}

bool SPBUManager::PanelShown() const {
    const GameObject* panel = spbuAmount.Get();
    return panel && panel->activeInHierarchy();
}

void SPBUManager::CalculateAmount() {
    Slider* slider = amountSlider.Get();
    // std::clamp needs its lower bound no higher than its upper one; FuelFraction keeps
    // defaultValue at 1 or less.
    if (slider && PanelShown()) slider->SetValueWithoutNotify(std::clamp(slider->value(), defaultValue, 1.0f));
    const float value = slider ? slider->value() : defaultValue;
    // A 200-litre tank holding 50 gives a defaultValue of 0.25; with the slider at 0.75 the amount
    // is 0.5 * 200 = 100 litres, and at 250 per litre the price is 25000.
    amount = (value - defaultValue) * BusElementAssistant::MaxFuel();
    price = amount * static_cast<float>(pricePerLitre);
    Write(amountLabel, TextFormat::Number(static_cast<double>(amount), "N2"));
    Write(priceLabel, TextFormat::Number(static_cast<double>(price), "N0"));
}

void SPBUManager::CheckMoney() {
    // Tests the same truncated price that Buy takes; Buy itself does not look at the wallet's
    // balance.
    if (MoneyManager::EnoughMoney(static_cast<int>(price))) Buy();
}

void SPBUManager::Buy() {
    // Truncated toward zero, as the wallet takes whole units: 249.9 pays 249.
    MoneyManager::UseMoney(static_cast<int>(price));
    EndTransaction();
    // Otherwise the next press that switches the engine off in the bay would open the panel again.
    PomBehaviour::ReleaseEngineButton();
    SetActive(spbuAmount, false);
    SetRefill();
}

void SPBUManager::EndTransaction() {
    GameManager::EndTransaction();
    SetActive(spbuAmount, false);
}

// ---- the refill -----------------------------------------------------------------------------

void SPBUManager::SetRefill() {
    const float max = BusElementAssistant::MaxFuel();
    // 50 litres plus 100 bought in a 200-litre tank gives a target of 0.75. The cap at 1 matters
    // because SetGauge holds the gauge at 1, so a higher target would never be reached. With no
    // tank size the target is 0 and the first Update ends the refill.
    refillTarget = max > 0.0f ? std::min((BusElementAssistant::Fuel() + amount) / max, 1.0f) : 0.0f;
    PlaceGauge();
    if (Image* gauge = refillImage.Get()) gauge->gameObject().SetActive(true);
    isRefill = true;
}

void SPBUManager::Update() {
    if (!isRefill) return;
    const float step = Time::DeltaTime() * durationPerLitre;
    // The gauge starts at the fraction Open gave it and moves by the same step as the fuel. At 0.2
    // per second, going from 0.25 to 0.75 takes about 2.5 seconds.
    SetGauge(gaugeFill_ + step);
    BusElementAssistant::SetFuel(BusElementAssistant::Fuel() + step * BusElementAssistant::MaxFuel());
    if (gaugeFill_ < refillTarget) return;
    isRefill = false;
    Invoke("HideRefillImage", GAUGE_LINGER);
}

void SPBUManager::HideRefillImage() {
    if (Image* gauge = refillImage.Get()) gauge->gameObject().SetActive(false);
}

void SPBUManager::SetGauge(float fill) {
    // Progress is kept here and not read from the image, so a refill still ends when there is no
    // gauge to draw.
    gaugeFill_ = std::min(fill, 1.0f);
    if (Image* gauge = refillImage.Get()) gauge->SetFillAmount(gaugeFill_);
}

// The gauge hangs over the bus where the main camera sees the point GAUGE_HEIGHT above it.
void SPBUManager::PlaceGauge() {
    Image* gauge = refillImage.Get();
    const Camera* camera = Camera::main();
    const VehicleController* bus = BusElementAssistant::Vehicle();
    RectTransform* rect = gauge ? gauge->gameObject().GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = gauge ? gauge->gameObject().GetComponentInParent<Canvas>() : nullptr;
    // A missing piece leaves the gauge where it was, and the refill goes on regardless.
    if (!rect || !camera || !bus || !canvas) return;
    const Vector3 above = bus->transform().position() + Vector3(0.0f, GAUGE_HEIGHT, 0.0f);
    const Vector3 screen = camera->WorldToScreenPoint(above);
    rect->SetAnchor({0.0f, 0.0f});
    rect->anchoredPosition = canvas->ScreenToCanvasPoint({screen.x, screen.y});
}

}  // namespace ak
