#pragma once
// The HUD stage with a fuel station's manager wired as a scene would wire it: the engine button
// (the HUD's power button, which the dashboard's engine toggle listens to), the purchase panel
// with its slider, labels, buy and close buttons bound by name, the prompt and the refill gauge.
// Bays are made to order beside the bus, as stops are.

#include "engine/ui/Slider.h"
#include "game/road/PomBehaviour.h"
#include "game/road/SPBUManager.h"
#include "packages/vehicle/Dashboard.h"
#include "tests/game/ui/HudStage.h"

namespace ak::test {

struct PumpStage : HudStage {
    SPBUManager* station = nullptr;
    Button* engine = nullptr;
    Slider* slider = nullptr;
    Button* buy = nullptr;
    Button* close = nullptr;
    GameObject* moneyPanel = nullptr;

    // Before the first frame.
    void Station() {
        Runtime::ConstructionScope scope;
        Hud();
        GameObject& power = hud->powerBtnImg.Get()->gameObject();
        power.SetName("PowerButton");  // the names the keys press
        engine = &power.AddComponent<Button>();
        engine->onClick.AddBinding(Ref<UIManager>(hud), "TogglePowerButton");
        auto& dashboard = hud->gameObject().AddComponent<Dashboard>();
        dashboard.vehicle = vehicle;
        dashboard.powerButton = engine;
        moneyPanel = &Panel("MoneyPanel");
        wallet->moneyGO = moneyPanel;

        station = &GameObject::Create("SPBU").AddComponent<SPBUManager>();
        station->engineBtn = engine;
        GameObject& panel = Panel("SPBUAmount");
        station->spbuAmount = &panel;
        slider = &GameObject::Create("FuelSlider", panel.transform()).AddComponent<Slider>();
        slider->onValueChanged.AddBinding(Ref<SPBUManager>(station), "CalculateAmount");
        station->amountSlider = slider;
        station->amountLabel = &Label("Litres");
        station->priceLabel = &Label("Price");
        buy = &StationButton(panel, "PumpBuyButton", "CheckMoney");
        close = &StationButton(panel, "PumpCloseButton", "EndTransaction");
        station->spbuWarning = &Panel("SPBUWarning");
        station->refillImage = &Panel("RefillGauge").AddComponent<Image>();
    }

    Button& StationButton(GameObject& panel, const std::string& name, const std::string& operation) {
        Button& b = PanelButton(panel, name, "");
        b.onClick.AddBinding(Ref<SPBUManager>(station), operation);
        return b;
    }

    // A bay around the bus whose local -Y points along `facing`, as a stop's does.
    static PomBehaviour& Bay(const Vector3& facing = Vec3::Right) {
        return Zone<PomBehaviour>("Bay", Quat::LookRotation(Vec3::Up, -facing));
    }

    bool PanelOpen() const { return station->spbuAmount.Get()->activeSelf(); }
    bool Prompt() const { return station->spbuWarning.Get()->activeSelf(); }
    bool Gauge() const { return station->refillImage.Get()->gameObject().activeSelf(); }

    // The tank holds `litres` of `size` from now on.
    void Tank(float size, float litres) {
        bus->maxFuel = size;
        BusElementAssistant::SetFuel(litres);
    }
};

}  // namespace ak::test
