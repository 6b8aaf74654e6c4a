/*
 * Drives the in-game HUD through its buttons, handlers and game events, then reads the labels,
 * panels, wallet and saved values that result. What a case needs in the save file or the player
 * preferences is written before Hud builds the stage, because the first frame already shows and
 * applies it. Trip adds a terminal to that stage and follows the pay from the result panel to the
 * wallet and on to a second trip. The other groups cover the fine and toll panels, the emergency
 * fuel offer and the settings. Listeners added to the game's events are taken off by token, since
 * they write to variables of the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleSettings.h"
#include "tests/game/ui/HudStage.h"

namespace ak::test {
namespace {

// The HUD over a bus that carries five passengers (225 each), has driven a displayed 20 km
// (30 a km) and answered two telolet calls; terminal B beside the road ends its trips.
struct Trip : HudStage {
    // 1125 for the passengers, 600 for the distance and 200 for the calls make 1925, the undoubled
    // pay that the cases below compare with.
    static constexpr int PAY = 5 * 225 + 20 * 30 + 2 * 100;

    void SetUp() override {
        HudStage::SetUp();
        Hud();
        {
            // The scope stays open until the terminal has its map and its meeting point, so both
            // are set by the time it closes.
            Runtime::ConstructionScope scope;
            TerminalBehaviour& terminal = Zone<TerminalBehaviour>("TerminalB", Quat::Identity);
            terminal.map = "B";
            GameObject& point = GameObject::Create("Meeting", terminal.transform());
            point.transform().SetPosition({-12, 0, 0});
            terminal.rendevouzPoint = &point.AddComponent<PassengerWaypoint>();
        }
        Frames(1);
        Away();
    }

    void Load() {
        Seat(5);
        // The bus stores undisplayed distance, so the wanted 20 is divided by the display factor;
        // the result panel multiplies back to "20.00".
        bus->totalDistance = 20.0f / BusElementAssistant::DISPLAY_FACTOR;
        bus->teloletCount = 2;
    }
    // The bus stops at the terminal and the player opens the door.
    void EndAtTerminal() {
        Arrive();
        // A fatal assertion leaves only this helper: with no door button the door is not toggled,
        // and the calling test goes on to its own checks.
        ASSERT_TRUE(doorButton->activeSelf());
        BusElementAssistant::ToggleDoor();
    }
    std::string Shown(const Ref<Text>& label) const { return label.Get()->text; }
};

TEST_F(Trip, TheResultShowsTheThreeBonusesAndAddsThemToTheStatistics) {
    Load();
    EndAtTerminal();
    EXPECT_TRUE(hud->resultGO.Get()->activeSelf());
    EXPECT_EQ(Shown(hud->passengerResult), "5");
    EXPECT_EQ(Shown(hud->passengerBonusResult), "1,125");
    EXPECT_EQ(Shown(hud->distanceResult), "20.00");
    EXPECT_EQ(Shown(hud->distanceBonusResult), "600");
    EXPECT_EQ(Shown(hud->teloletResult), "2");
    EXPECT_EQ(Shown(hud->teloletBonusResult), "200");
    // The subtotal is written without a thousands separator, the total with one, so the same 1925
    // appears in two forms.
    EXPECT_EQ(Shown(hud->subTotalLabel), "1925");
    EXPECT_EQ(Shown(hud->dendaResult), "0");
    EXPECT_EQ(Shown(hud->totalLabel), "1,925");
    EXPECT_EQ(Shown(hud->passengerLabel), "0");
    // The statistics are booked as soon as the result opens; no button has been pressed yet at
    // this point.
    EXPECT_EQ(SaveStoreManager::Income(), PAY);
    EXPECT_EQ(SaveStoreManager::Passenger(), 5);
    EXPECT_FLOAT_EQ(SaveStoreManager::Distance(), 20.0f);
    EXPECT_EQ(SaveFile::Default().Load<std::int32_t>(SaveStoreManager::LAST_TELOLET), 0);
}

// One way of dealing with the open result. The credited sum is what Continue must add to the
// wallet, either PAY or twice PAY.
struct VideoCase {
    const char* name;
    int videos;     // rewarded videos watched while the result is open
    int presses;    // presses of the double button (each one plays a video when one is there)
    int credited;
};

class TripPay : public Trip, public ::testing::WithParamInterface<VideoCase> {};

// Closing pays exactly the shown total, doubled once at most; the lifetime income keeps the
// undoubled pay. The next trip starts from nothing: counters, seats and passengers.
TEST_P(TripPay, ClosingCreditsTheShownTotalAndStartsTheNextTrip) {
    const VideoCase& c = GetParam();
    Load();
    // Taken before the terminal is reached, so the checks measure what was added and do not depend
    // on the opening balance.
    const int before = wallet->money;
    EndAtTerminal();
    // The finish handler is called directly, as if a rewarded video had just ended. The first call
    // turns 1925 into 3850 and a second one leaves it at 3850.
    for (int i = 0; i < c.videos; ++i) VideoAdsManager::OnVideoFinish();
    for (int i = 0; i < c.presses; ++i) resultDouble->Press();
    EXPECT_EQ(Shown(hud->totalLabel), TextFormat::Number(c.credited, "N0"));
    // Passengers get off while the result is open, so this wait fixes how many have left when
    // Continue is pressed; the pool check further down expects exactly those two.
    Seconds(1.2f);  // two of the five have got off
    resultContinue->Press();

    EXPECT_EQ(wallet->money - before, c.credited);
    EXPECT_EQ(money->text, TextFormat::Number(wallet->money, "N0"));
    // Income stays at 1925 even where 3850 went into the wallet: the video's share is money, not
    // trip income.
    EXPECT_EQ(SaveStoreManager::Income(), PAY);
    EXPECT_FALSE(hud->resultGO.Get()->activeSelf());
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 0);
    EXPECT_EQ(BusElementAssistant::TotalDistance(), 0.0f);
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 0);
    EXPECT_EQ(ObjectPool::Count(*look), 2) << "those walking away went back to the pool";

    // The next trip comes back to B after a displayed 100 km: it pays its own distance and
    // nothing for the first trip's passengers.
    BusElementAssistant::ToggleDoor();  // close
    // The door must be closed by now, because EndAtTerminal opens it with a toggle and would
    // otherwise shut it. Leaving first makes the next Arrive a new arrival.
    Away();
    // 100 displayed km at 30 each give 3000. A distance left over from the first trip or a
    // doubling still in force would show up as a larger total.
    bus->totalDistance = 100.0f / BusElementAssistant::DISPLAY_FACTOR;
    EndAtTerminal();
    EXPECT_EQ(Shown(hud->passengerResult), "0");
    EXPECT_EQ(Shown(hud->totalLabel), "3,000");
    resultContinue->Press();
    // Measured from the same starting balance, so both payments must be in it: with one video that
    // is 3850 + 3000 = 6850.
    EXPECT_EQ(wallet->money - before, c.credited + 3000);
}

INSTANTIATE_TEST_SUITE_P(UIManager, TripPay,
                         ::testing::Values(VideoCase{"NoVideo", 0, 0, Trip::PAY},
                                           VideoCase{"OneVideo", 1, 0, 2 * Trip::PAY},
                                           VideoCase{"TwoVideos", 2, 0, 2 * Trip::PAY},
                                           VideoCase{"DoubleButtonWithoutVideo", 0, 2, Trip::PAY}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Trip, TheDoubleButtonIsUnpressableAfterTheVideo) {
    // Load is left out on purpose of the check: the button's state follows the video and needs no
    // passengers, distance or calls to be set up.
    EndAtTerminal();
    EXPECT_TRUE(resultDouble->IsPressable());
    VideoAdsManager::OnVideoFinish();
    EXPECT_FALSE(resultDouble->IsPressable());
}

// ---- ticket and toll ------------------------------------------------------------------------

struct PaymentCase {
    const char* name;
    bool ticket;          // else the toll
    // Zero means that no key is written, which makes the HUD fall back on its default price.
    int stored;           // in the player preferences; 0: nothing stored
    int balance;
    const char* shown;
    bool paid;
};

// One body serves both the fine and the toll; the ticket flag picks the key, event, panel, labels
// and button, so the two have to behave alike apart from the steps marked by that flag.
class Payment : public HudStage, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(Payment, ThePanelShowsThePriceAndClosesOnlyWhenPaid) {
    const PaymentCase& c = GetParam();
    const char* key = c.ticket ? "DendaTilang" : "BiayaToll";
    if (c.stored) PlayerPrefs::SetInt(key, c.stored);
    // Price and balance are both stored before Hud and the first frame, so whatever reads them at
    // the start finds them there.
    SaveFile::Default().Save(std::int32_t{c.balance}, MoneyManager::MONEY_KEY);
    Hud();
    Frames(1);
    int ended = 0;
    Event<>& end = c.ticket ? GameManager::OnTilangEnd : GameManager::OnTollPaymentEnd;
    // Counts how often the payment is reported as ended. The lambda refers to the local counter,
    // so it is removed again right after the press.
    const EventToken token = end.Add([&] { ++ended; });
    if (c.ticket) {
        // Recreates the held bus, so that the check on canControl after the press can tell a
        // release by payment from a bus that was never stopped.
        vehicle->canControl = false;  // the ticket detector stops the bus before the ticket
        vehicle->cutGas = true;
        GameManager::StartTilang();
        // The ticket panel comes up after a delay, and the extra tenth of a second carries the
        // clock past it. The toll panel needs no wait and is expected open as soon as its call
        // returns.
        Seconds(GameManager::TILANG_SECONDS + 0.1f);
    } else {
        GameManager::StartTollPayment();
    }
    GameObject& panel = *(c.ticket ? hud->tilangGO : hud->tollPaymentGo).Get();
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_EQ((c.ticket ? hud->tilangLabel : hud->tollLabel).Get()->text, c.shown);
    EXPECT_FALSE((c.ticket ? hud->tilangAds : hud->tollAds).Get()->activeSelf()) << "no video to offer";

    (c.ticket ? payTicket : payToll)->Press();
    end.Remove(token);
    // The defaults are spelled out here as 1000 and 500. A stored fine of 2500 replaces the 1000
    // and leaves 2500 of a balance of 5000.
    const int price = c.stored ? c.stored : (c.ticket ? 1000 : 500);
    // A refused payment changes nothing but the warning: the panel stays open, no end is reported,
    // the balance is whole and a ticketed bus stays without control.
    EXPECT_EQ(panel.activeSelf(), !c.paid);
    EXPECT_EQ(ended, c.paid ? 1 : 0);
    EXPECT_EQ(wallet->money, c.paid ? c.balance - price : c.balance);
    EXPECT_EQ(wallet->notEnoughMoneyGO.Get()->activeSelf(), !c.paid);
    if (c.ticket) {
        EXPECT_EQ(vehicle->canControl, c.paid);
    }
    // Removed so that a stored price cannot carry over into a later case such as FineTooDear,
    // which counts on the default of 1000.
    PlayerPrefs::DeleteKey(key);
}

// FineTooDear sits one below the price, 999 against 1000, to pin the limit at which payment is
// refused.
INSTANTIATE_TEST_SUITE_P(UIManager, Payment,
                         ::testing::Values(PaymentCase{"FineWithoutStoredValue", true, 0, 5000, "1,000", true},
                                           PaymentCase{"StoredFine", true, 2500, 5000, "2,500", true},
                                           PaymentCase{"FineTooDear", true, 0, 999, "1,000", false},
                                           PaymentCase{"TollWithoutStoredValue", false, 0, 5000, "500", true},
                                           PaymentCase{"TollTooDear", false, 0, 300, "500", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- empty tank -----------------------------------------------------------------------------

struct FuelCase {
    const char* name;
    int balance;
    bool bought;
};

class EmptyTank : public HudStage, public ::testing::WithParamInterface<FuelCase> {};

// A tank stored dry opens the offer on the first frame: 15 % of the 65-litre tank at the pump's
// 250 a litre is 2437, plus a fifth: 2924.
TEST_P(EmptyTank, EmergencyFuelIsSoldOnlyForEnoughMoney) {
    // The dry tank has to be saved before Hud, since the offer is expected after a single frame.
    SaveStoreManager::Fuel(0.0f);
    SaveFile::Default().Save(std::int32_t{GetParam().balance}, MoneyManager::MONEY_KEY);
    Hud();
    Frames(1);
    ASSERT_TRUE(hud->emptyFuelGo.Get()->activeSelf());
    // Rounding down happens before the surcharge: 9.75 litres at 250 are 2437.5, cut to 2437, and
    // 2437 × 1.2 = 2924.4 shows as 2,924. Adding the fifth to the uncut 2437.5 would give 2925.
    EXPECT_EQ(hud->emptyFuelPriceLabel.Get()->text, "2,924");
    // While the offer is open the bus is held in three ways: no control, no gas and full brake.
    EXPECT_FALSE(vehicle->canControl);
    EXPECT_TRUE(vehicle->cutGas);
    EXPECT_EQ(vehicle->brakeInput, 1.0f);

    buyFuel->Press();
    const bool bought = GetParam().bought;
    EXPECT_EQ(hud->emptyFuelGo.Get()->activeSelf(), !bought);
    // The purchase puts 65 × 0.15 = 9.75 litres into the empty tank; a refusal leaves it at zero
    // and the bus held.
    EXPECT_FLOAT_EQ(BusElementAssistant::Fuel(), bought ? 65.0f * 0.15f : 0.0f);
    EXPECT_EQ(wallet->money, bought ? GetParam().balance - 2924 : GetParam().balance);
    EXPECT_EQ(wallet->notEnoughMoneyGO.Get()->activeSelf(), !bought);
    EXPECT_EQ(vehicle->canControl, bought);
    EXPECT_EQ(vehicle->cutGas, !bought);
}

// 3000 leaves 76 after the purchase, while 2923 is one short of the price and must buy nothing.
INSTANTIATE_TEST_SUITE_P(UIManager, EmptyTank,
                         ::testing::Values(FuelCase{"Enough", 3000, true}, FuelCase{"TooLittle", 2923, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- settings -------------------------------------------------------------------------------

TEST_F(HudStage, ThreePressesOfTheOpacityButtonCycleBackToOpaque) {
    Hud();
    Frames(1);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        hud->ToggleHUDVisibility();
        // Read after each press, so the list holds the results of the presses and not the opacity
        // the HUD started with.
        seen.push_back(hud->hudGroup.Get()->alpha);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 1.0f}));
}

// The quality toggles reach the traffic cap: the saved one on the first frame, then a press.
TEST_F(HudStage, TheQualityTogglesSetTheTrafficCap) {
    SaveStoreManager::Quality(2);
    Hud();
    Frames(1);
    // The cap rises by five with each level: 10 at level 0, 15 at level 1 and 20 at level 2. The
    // buttons are indexed by the level they save.
    EXPECT_EQ(AIManager::_Instance.Get()->maxAI, 20);
    quality[1]->Press();
    EXPECT_EQ(AIManager::_Instance.Get()->maxAI, 15);
    EXPECT_EQ(SaveStoreManager::Quality(), 1);
    quality[0]->Press();
    EXPECT_EQ(AIManager::_Instance.Get()->maxAI, 10);
    EXPECT_EQ(SaveStoreManager::Quality(), 0);
}

// The handlers receive the toggle's state, so a toggle going off can reach them too. If false
// counted as a choice, the level being left would be saved over the one just picked.
TEST_F(HudStage, AQualityHandlerCalledWithFalseChangesNothing) {
    Hud();
    Frames(1);
    int raised = 0;
    const EventToken token = UIManager::OnQualitySet.Add([&](int) { ++raised; });
    hud->SetLowQuality(false);
    hud->SetMediumQuality(false);
    hud->SetHighQuality(false);
    UIManager::OnQualitySet.Remove(token);
    EXPECT_EQ(raised, 0);
    // Nothing in this test stores a level, so 1 is the setting in force without a choice.
    EXPECT_EQ(SaveStoreManager::Quality(), 1);
}

struct SideCase {
    const char* name;
    // Empty means that nothing is saved, which differs from a saved false: it leads to the
    // reversed side.
    std::optional<bool> saved;
    Vector2 pedals;
    Vector2 gas;
    Vector2 steering;
};

class ControlSide : public HudStage, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ControlSide, TheFirstFramePlacesTheControlsOnTheSavedSide) {
    if (GetParam().saved) SaveStoreManager::ReverseControl(*GetParam().saved);
    Hud();
    std::vector<bool> raised;
    // Added after Hud but before the first frame, because that frame is where the side is
    // announced.
    const EventToken token = UIManager::OnReverse.Add([&](bool b) { raised.push_back(b); });
    Frames(1);
    UIManager::OnReverse.Remove(token);
    const RectTransform& gas = *hud->gasControl.Get();
    const RectTransform& steering = *hud->directionControl.Get();
    // Both anchors sit on the same bottom corner, so the position is an offset from it: x = -123
    // lies left of the right edge, x = 343 lies right of the left edge.
    EXPECT_EQ(gas.anchorMin, GetParam().pedals);
    EXPECT_EQ(gas.anchorMax, GetParam().pedals);
    EXPECT_EQ(gas.anchoredPosition, GetParam().gas);
    EXPECT_EQ(steering.anchoredPosition, GetParam().steering);
    // Without a saved value the controls count as reversed, and the store itself must read back
    // the same answer.
    const bool reverse = GetParam().saved.value_or(true);
    // Stops the test before front() is called on an empty list. Only the first announcement is
    // compared, so later ones do not matter here.
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), reverse);
    EXPECT_EQ(SaveStoreManager::ReverseControl(), reverse);
    EXPECT_EQ(side[0]->isOn(), reverse);
    EXPECT_EQ(side[1]->isOn(), !reverse);
}

INSTANTIATE_TEST_SUITE_P(UIManager, ControlSide,
                         ::testing::Values(SideCase{"FreshInstallPedalsRight", std::nullopt, {1, 0}, {-123, 186.4f}, {220, 227}},
                                           SideCase{"SavedStandardSide", false, {0, 0}, {343, 186.4f}, {-220, 227}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudStage, TheSecondPositionTogglePutsThePedalsLeft) {
    Hud();
    Frames(1);
    side[1]->Press();
    // On the left side the brake's x of 123 puts it further out than the gas pedal, which stands
    // at 343.
    EXPECT_EQ(hud->brakeControl.Get()->anchoredPosition, Vector2(123, 158.1f));
    EXPECT_FALSE(SaveStoreManager::ReverseControl());
}

TEST_F(HudStage, TheSavedSteeringMethodReachesTheDashboardAndAPressSavesANewOne) {
    SaveStoreManager::SteerInput(1);
    Hud();
    Frames(1);
    // Method 1 is the wheel, 2 the accelerometer and 0 neither. The dashboard keeps two separate
    // flags, so a change from 1 to 2 has to clear one as well as set the other.
    EXPECT_TRUE(VehicleSettings::useSteeringWheel);
    EXPECT_FALSE(VehicleSettings::useAccelerometer);
    EXPECT_TRUE(steer[1]->isOn());
    steer[2]->Press();
    EXPECT_FALSE(VehicleSettings::useSteeringWheel);
    EXPECT_TRUE(VehicleSettings::useAccelerometer);
    EXPECT_EQ(SaveStoreManager::SteerInput(), 2);
    steer[0]->Press();
    EXPECT_FALSE(VehicleSettings::useSteeringWheel || VehicleSettings::useAccelerometer);
    EXPECT_EQ(SaveStoreManager::SteerInput(), 0);
}

TEST_F(HudStage, PauseLetsTheGameCreepAtOnePercent) {
    Hud();
    Frames(1);
    hud->TogglePause(true);
    // The scale is not zero, so scaled time still moves on during a pause, by 0.01 s for each
    // second.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.01f);
    hud->TogglePause(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(HudStage, TheCabinViewSwapsTheDashboardForTheDriverIndicator) {
    Hud();
    Frames(1);
    // View 1 is the cabin. Going on to view 2 checks that both objects are switched back, not just
    // hidden or shown once.
    camera->SwitchView(1);
    EXPECT_FALSE(hud->dashboardGO.Get()->activeSelf());
    EXPECT_TRUE(hud->supirIndicatorGO.Get()->activeSelf());
    camera->SwitchView(2);
    EXPECT_TRUE(hud->dashboardGO.Get()->activeSelf());
    EXPECT_FALSE(hud->supirIndicatorGO.Get()->activeSelf());
}

TEST_F(HudStage, MuteIsSavedAndTold) {
    Hud();
    Frames(1);
    std::vector<bool> told;
    const EventToken token = UIManager::OnMute.Add([&](bool b) { told.push_back(b); });
    hud->SetMute(true);
    UIManager::OnMute.Remove(token);
    EXPECT_TRUE(SaveStoreManager::Mute());
    // Comparing the whole list proves a single announcement, not merely that the last one was
    // true.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(sound->Count(RecordingAudioBackend::Kind::Start, "Button_OK"), 1);
}

}  // namespace
}  // namespace ak::test
