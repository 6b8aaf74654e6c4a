#pragma once
// The fuel station's manager, one per driving scene: it owns the purchase panel (a slider from
// the bus's fuel level when the panel opened up to a full tank, the litres and the price), the
// prompt a pump bay shows, and the refill, which raises the bus's fuel by durationPerLitre of the
// tank per second while a gauge over the bus fills alongside. The bays only sense the bus and
// open the panel through the engine button (PomBehaviour).
//
// The price is also the HUD's emergency-fuel price (GetPrice); without a station in the loaded
// scenes it is the default one. A tank already fuller than full (a fresh save's 100 litres in a
// smaller tank) counts as full: nothing to buy, never a negative amount.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Button;
class GameObject;
class Image;
class Slider;
class Text;

class SPBUManager : public Component {
public:
    static inline Ref<SPBUManager> _Instance;
    static constexpr int DEFAULT_PRICE_PER_LITRE = 250;
    static constexpr float GAUGE_HEIGHT = 5.0f;       // units above the bus
    static constexpr float GAUGE_LINGER = 1.0f;       // seconds the full gauge stays

    Ref<Button> engineBtn;
    Ref<Slider> amountSlider;
    float defaultValue = 0.0f;
    float amount = 0.0f;
    float price = 0.0f;
    Ref<Text> amountLabel;
    Ref<Text> priceLabel;
    Ref<GameObject> spbuAmount;
    Ref<Image> refillImage;
    float refillIncrement = 0.0f;
    float refillTarget = 0.0f;
    int pricePerLitre = DEFAULT_PRICE_PER_LITRE;
    float durationPerLitre = 0.2f;
    bool isRefill = false;
    Ref<GameObject> spbuWarning;

    static void Describe(TypeInfo<SPBUManager>& t);

    static bool Refilling();
    static Button* EngineButton();
    // Opens the purchase panel at the bus's fuel level and opens the hub's transaction.
    static void ShowAmount();
    static void ShowWarning(bool b);
    static float GetPrice(float litres);

    // The slider moved: litres and price from it, never below the level the panel opened at.
    void CalculateAmount();
    // The buy button: buys when the wallet holds the price, else nothing (the panel stays).
    void CheckMoney();
    void Buy();
    // The close button, and the end of a purchase.
    void EndTransaction();
    void SetRefill();
    void HideRefillImage();

    float gaugeFill() const { return gaugeFill_; }

protected:
    void OnCreate() override { _Instance = this; }
    void Update() override;

private:
    void Open();
    void SetGauge(float fill);
    void PlaceGauge();
    bool PanelShown() const;

    float gaugeFill_ = 0.0f;
};

}  // namespace ak
