#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/infra/GameLayers.h"
#include "tests/game/road/PumpStage.h"

namespace ak::test {
namespace {

// ---- the bay: which way the bus stands ------------------------------------------------------

struct SideCase {
    const char* name;
    Vector3 facing;  // the bay's local -Y
    float yaw;       // the bus's heading, 0: +Z
    bool correct;
};

class BaySide : public PumpStage, public ::testing::WithParamInterface<SideCase> {};

// A bay whose down axis points to the bus's right has the pump on the bus's left, the filler's
// side: the prompt shows. Otherwise only "wrong side" is logged, and the engine button still opens
// the panel, as it does anywhere in the bay.
TEST_P(BaySide, ThePromptShowsOnlyOnTheFillerSide) {
    const SideCase& c = GetParam();
    Station();
    Frames(1);
    LogCapture log;
    int stops = 0;
    PomBehaviour& bay = Bay(c.facing);
    bay.OnBusStop.AddListener([&] { ++stops; });
    Arrive(c.yaw);
    EXPECT_TRUE(log.Contains("Body Player")) << "the entering collider's name and tag";
    EXPECT_TRUE(log.Contains("masuk pom"));
    EXPECT_EQ(log.Contains("wrong side"), !c.correct);
    EXPECT_EQ(Prompt(), c.correct);
    EXPECT_EQ(stops, c.correct ? 1 : 0);

    engine->Press();
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(Prompt());
    EXPECT_TRUE(moneyPanel->activeSelf()) << "the hub's transaction is open";
    EXPECT_FALSE(vehicle->engineRunning()) << "the press switched the engine off";
}

INSTANTIATE_TEST_SUITE_P(Pump, BaySide,
                         ::testing::Values(SideCase{"PumpOnTheLeft", Vec3::Right, 0, true},
                                           SideCase{"PumpOnTheRight", Vec3::Left, 0, false},
                                           SideCase{"BusTurnedRound", Vec3::Right, 180, false},
                                           SideCase{"HeadingEastPumpOnTheLeft", Vec3::Back, 90, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the bay: the engine button -------------------------------------------------------------

TEST_F(PumpStage, APressThatStartsTheEngineOpensNothing) {
    Station();
    Frames(1);
    vehicle->KillEngine();
    Bay();
    Arrive();
    ASSERT_TRUE(Prompt());
    engine->Press();
    EXPECT_TRUE(vehicle->engineStarting());
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Prompt());
    engine->Press();
    EXPECT_FALSE(PanelOpen()) << "pressed again while the engine is still starting";
}

// Leaving takes the bay's handler off the engine button, and only it: the button still
// switches the engine. A panel left open stays open until bought or closed.
TEST_F(PumpStage, LeavingTheBayReleasesTheButtonButLeavesAnOpenPanel) {
    Station();
    Frames(1);
    Bay();
    Arrive();
    engine->Press();
    ASSERT_TRUE(PanelOpen());
    Away();
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(Prompt());
    close->Press();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(moneyPanel->activeSelf()) << "the transaction is closed";

    Seconds(2);  // the engine was switched off by the press in the bay; it starts again
    engine->Press();
    EXPECT_TRUE(vehicle->engineStarting()) << "the dashboard's engine toggle is still on the button";
    Seconds(2);
    engine->Press();
    EXPECT_FALSE(vehicle->engineRunning());
    EXPECT_FALSE(PanelOpen()) << "outside the bay the button opens nothing";
}

// The bus brushes the next bay on its way into its own: leaving that one keeps the prompt its own
// bay shows, and one press opens one panel with one transaction.
TEST_F(PumpStage, LeavingANeighbouringBayKeepsThePrompt) {
    Station();
    Frames(1);
    int transactions = 0;
    const EventToken token = GameManager::OnTransactionStart.Add([&] { ++transactions; });
    Bay();
    PomBehaviour* next = nullptr;
    {
        Runtime::ConstructionScope scope;
        GameObject& o = GameObject::Create("NextBay");
        o.SetLayer(GameLayers::IGNORE_RAYCAST);
        o.transform().SetPositionAndRotation({0, 0, 6}, Quat::LookRotation(Vec3::Up, Vec3::Left));
        auto& box = o.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({4, 4, 4});
        next = &o.AddComponent<PomBehaviour>();
    }
    Arrive();
    ASSERT_TRUE(next->isInside) << "the bus's front is in the next bay";
    engine->Press();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(transactions, 1) << "both bays heard the press";
    close->Press();

    Away();
    Arrive();
    ASSERT_TRUE(Prompt());
    bus->transform().SetPosition({0, 0, -4});
    Frames(2);
    ASSERT_FALSE(next->isInside);
    EXPECT_TRUE(Prompt());
    GameManager::OnTransactionStart.Remove(token);
}

// ---- the purchase ---------------------------------------------------------------------------

struct BuyCase {
    const char* name;
    float tank;
    float fuel;
    float slider;      // where the player drags it
    int money;         // in the wallet when the panel opens
    float shown;       // the slider after the drag
    const char* litres;
    const char* price;
    int charged;       // 0: nothing is bought
    bool bought;
};

class Purchase : public PumpStage, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Purchase, TheSliderSetsTheLitresAndTheWalletDecides) {
    const BuyCase& c = GetParam();
    Station();
    Frames(1);
    Tank(c.tank, c.fuel);
    MoneyManager::UseMoney(wallet->money - c.money);
    Bay();
    Arrive();
    engine->Press();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(station->priceLabel.Get()->text, "0");
    slider->SetValue(c.slider);
    EXPECT_FLOAT_EQ(slider->value(), c.shown);
    EXPECT_EQ(station->amountLabel.Get()->text, c.litres);
    EXPECT_EQ(station->priceLabel.Get()->text, c.price);

    buy->Press();
    EXPECT_EQ(wallet->money, c.money - c.charged);
    EXPECT_EQ(PanelOpen(), !c.bought);
    EXPECT_EQ(moneyPanel->activeSelf(), !c.bought);
    EXPECT_EQ(station->isRefill || Gauge(), c.bought);
    EXPECT_EQ(wallet->notEnoughMoneyGO.Get()->activeSelf(), !c.bought) << "the wallet's not-enough-money popup";
    if (!c.bought) return;
    Seconds(6);
    EXPECT_FALSE(station->isRefill);
    EXPECT_NEAR(BusElementAssistant::Fuel(), std::max(c.fuel, c.tank * c.shown), c.tank * 0.2f * 0.02f + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Pump, Purchase,
    ::testing::Values(BuyCase{"QuarterToThreeQuarters", 200, 50, 0.75f, 1000000, 0.75f, "100.00", "25,000", 25000, true},
                      BuyCase{"TooLittleMoney", 200, 50, 0.75f, 24999, 0.75f, "100.00", "25,000", 0, false},
                      BuyCase{"BelowTheLevelItHad", 200, 50, 0.1f, 1000000, 0.25f, "0.00", "0", 0, true},
                      BuyCase{"PriceTruncated", 100, 50, 0.509996f, 1000000, 0.509996f, "1.00", "250", 249, true},
                      BuyCase{"FullTank", 65, 65, 0.5f, 1000000, 1.0f, "0.00", "0", 0, true},
                      BuyCase{"FresherThanFull", 65, 100, 0.5f, 1000000, 1.0f, "0.00", "0", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the refill -----------------------------------------------------------------------------

// One fifth of the tank a second: empty to full in 5 s, the gauge over the bus filling with the
// fuel, gone 1 s after it is full. A purchase takes the bay's handler off the button.
TEST_F(PumpStage, AnEmptyTankFillsInFiveSecondsAndTheGaugeLingersOneSecond) {
    Station();
    Frames(1);
    Tank(100, 0.001f);
    Bay();
    Arrive();
    engine->Press();
    slider->SetValue(1);
    buy->Press();
    ASSERT_TRUE(station->isRefill);
    EXPECT_TRUE(Gauge());
    Seconds(2.5f);
    EXPECT_NEAR(BusElementAssistant::Fuel(), 50.0f, 0.5f);
    EXPECT_NEAR(station->refillImage.Get()->fillAmount(), 0.5f, 0.01f);
    Seconds(2.44f);
    EXPECT_TRUE(station->isRefill) << "still filling at 4.94 s";
    Seconds(0.1f);
    EXPECT_FALSE(station->isRefill) << "full by 5.04 s";
    EXPECT_NEAR(BusElementAssistant::Fuel(), 100.0f, 0.41f) << "within one frame's step";
    EXPECT_TRUE(Gauge());
    Seconds(0.9f);
    EXPECT_TRUE(Gauge());
    Seconds(0.2f);
    EXPECT_FALSE(Gauge());

    Seconds(2);
    engine->Press();
    EXPECT_FALSE(PanelOpen()) << "after a purchase the bay lets go of the button until the bus enters again";
    Away();
    Arrive();
    Seconds(2);
    engine->Press();
    EXPECT_TRUE(PanelOpen());
}

// The HUD's emergency fuel and the pump share one price.
TEST_F(PumpStage, TheStationsPriceIsTheEmergencyFuelsPrice) {
    Station();
    station->pricePerLitre = 300;
    Frames(1);
    EXPECT_FLOAT_EQ(SPBUManager::GetPrice(10), 3000.0f);
}

}  // namespace
}  // namespace ak::test
