#pragma once
// The bus of BusFixture with a driving HUD wired as a scene would wire it: a wallet with its
// money label and not-enough-money popup, the trip result panel with its continue and double
// buttons, the ticket, toll and empty-tank panels with their pay buttons, the dashboard's gear
// indicator, the opacity group, the quality, steering, language and position toggles, and the
// pedals and steering control. Buttons and toggles are bound to the HUD's operations by name,
// as a scene file binds them, so a test presses them as a player does.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/MoneyManager.h"
#include "game/ui/LocalizationManager.h"
#include "tests/game/passengers/PassengerStage.h"

namespace ak::test {

struct HudStage : PassengerStage {
    UIManager* hud = nullptr;
    MoneyManager* wallet = nullptr;
    LocalizationManager* language = nullptr;
    Text* money = nullptr;
    Button* resultContinue = nullptr;
    Button* resultDouble = nullptr;
    Button* payTicket = nullptr;
    Button* payToll = nullptr;
    Button* buyFuel = nullptr;
    std::vector<Toggle*> quality;
    std::vector<Toggle*> steer;
    std::vector<Toggle*> side;

    // Before the first frame.
    void Hud(int seats = 40) {
        Runtime::ConstructionScope scope;
        Stage(seats);
        // The door button sits on the HUD's object; the HUD is not created before the scope ends.
        hud = doorButton->transform().parent()->gameObject().GetComponent<UIManager>();
        hud->gameObject().AddComponent<Canvas>();
        hud->passengerLabel = &Label("Passengers");
        hud->gear = &Control("Gear");
        hud->gearText = &Label("GearText");
        hud->passengerResult = &Label("PassengerResult");
        hud->passengerBonusResult = &Label("PassengerBonus");
        hud->teloletResult = &Label("TeloletResult");
        hud->teloletBonusResult = &Label("TeloletBonus");
        hud->distanceResult = &Label("DistanceResult");
        hud->distanceBonusResult = &Label("DistanceBonus");
        hud->subTotalLabel = &Label("SubTotal");
        hud->dendaResult = &Label("Denda");
        hud->totalLabel = &Label("Total");
        hud->resultGO = &Panel("Result");
        resultContinue = &PanelButton(*hud->resultGO.Get(), "Continue", "CloseResult");
        resultDouble = &PanelButton(*hud->resultGO.Get(), "Double", "");  // asks for a video: none here
        hud->resultIklan = resultDouble;
        hud->tilangGO = &Panel("Tilang");
        hud->tilangAds = &Panel("TilangAds");
        hud->tilangLabel = &Label("Fine");
        payTicket = &PanelButton(*hud->tilangGO.Get(), "Pay", "BayarTilang");
        hud->tollPaymentGo = &Panel("Toll");
        hud->tollAds = &Panel("TollAds");
        hud->tollLabel = &Label("TollPrice");
        payToll = &PanelButton(*hud->tollPaymentGo.Get(), "Pay", "BayarToll");
        hud->emptyFuelGo = &Panel("EmptyFuel");
        hud->emptyFuelPriceLabel = &Label("FuelPrice");
        buyFuel = &PanelButton(*hud->emptyFuelGo.Get(), "Buy", "BuyEmptyFuel");
        hud->dashboardGO = &Control("Dashboard").gameObject();
        hud->supirIndicatorGO = &Panel("Supir");
        hud->powerBtnImg = &Control("Power").gameObject().AddComponent<Image>();
        hud->powerOn = "power-on";
        hud->powerOff = "power-off";
        hud->hudGroup = &hud->gameObject().AddComponent<CanvasGroup>();
        hud->gasControl = &Control("Gas");
        hud->brakeControl = &Control("Brake");
        hud->directionControl = &Control("Steering");
        quality = Toggles("Quality", {"SetLowQuality", "SetMediumQuality", "SetHighQuality"});
        steer = Toggles("Steer", {"", "", ""}, true);
        for (std::size_t i = 0; i < steer.size(); ++i) {
            steer[i]->onValueChanged.AddBinding(Ref<UIManager>(hud), "SelectSteerMethod", static_cast<int>(i));
            hud->steerToggle.emplace_back(steer[i]);
        }
        side = Toggles("Side", {"ToggleLeftRight", ""});
        for (Toggle* t : quality) hud->highGraphicToggle.emplace_back(t);
        for (Toggle* t : side) hud->positionToggle.emplace_back(t);

        GameObject& walletObject = GameObject::Create("Wallet");
        wallet = &walletObject.AddComponent<MoneyManager>();
        money = &Label("Money");
        wallet->moneyLabel = money;
        wallet->notEnoughMoneyGO = &Panel("NotEnoughMoney");
        wallet->notEnoughLabel = &Label("NotEnoughText");
        language = &GameObject::Create("Language").AddComponent<LocalizationManager>();
    }

    GameObject& Child(const std::string& name) {
        GameObject& o = GameObject::Create(name, hud->transform());
        o.AddComponent<RectTransform>();
        return o;
    }
    RectTransform& Control(const std::string& name) { return *Child(name).GetComponent<RectTransform>(); }
    Text& Label(const std::string& name) { return Child(name).AddComponent<Text>(); }
    GameObject& Panel(const std::string& name) {
        GameObject& o = Child(name);
        o.SetActive(false);
        return o;
    }
    Button& PanelButton(GameObject& panel, const std::string& name, const std::string& operation) {
        GameObject& o = GameObject::Create(name, panel.transform());
        o.AddComponent<RectTransform>();
        Button& b = o.AddComponent<Button>();
        if (!operation.empty()) b.onClick.AddBinding(Ref<UIManager>(hud), operation);
        return b;
    }
    // One toggle per operation (an empty name: unbound), all in one group.
    std::vector<Toggle*> Toggles(const std::string& name, const std::vector<std::string>& operations,
                                 bool bindLater = false) {
        GameObject& root = Child(name);
        ToggleGroup& group = root.AddComponent<ToggleGroup>();
        std::vector<Toggle*> out;
        for (const std::string& op : operations) {
            GameObject& o = GameObject::Create(name + std::to_string(out.size()), root.transform());
            o.AddComponent<RectTransform>();
            Toggle& t = o.AddComponent<Toggle>();
            t.group = &group;
            if (!op.empty() && !bindLater) t.onValueChanged.AddBinding(Ref<UIManager>(hud), op);
            out.push_back(&t);
        }
        return out;
    }

    // `n` passengers seated at once, as a resumed drive seats them.
    void Seat(int n) {
        for (int i = 0; i < n; ++i) ObjectPool::Spawn(*look).SitOnBus();
    }
};

}  // namespace ak::test
