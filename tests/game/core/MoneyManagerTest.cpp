/*
 * Checks the wallet's balance, its saved copy, its labels and sounds, and the popup that offers
 * top-ups when money is short. Build wires a wallet to a small interface after storing an optional
 * balance, and the tests then go through MoneyManager's payments and credits. Each change has to
 * show in three places, the wallet's field, the save file and the label, so the tests compare them
 * separately.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/publisher/PublisherServices.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// A wallet with its labels, popup, money panel and the four top-up buttons.
struct WalletFixture : GameFixture, ::testing::Test {
    // Set by Build, like the pointers after it, and null before that.
    MoneyManager* wallet = nullptr;
    Text* label = nullptr;
    Text* notEnough = nullptr;
    GameObject* popup = nullptr;
    GameObject* panel = nullptr;
    // Same order as the wallet's IAPButton list, so index 2 here is the button for top-up 2.
    std::vector<GameObject*> topUps;

    // `stored`: the balance in the save file before the wallet wakes; none = first run.
    void Build(std::optional<int> stored) {
        if (stored) SaveFile::Default().Save(std::int32_t{*stored}, MoneyManager::MONEY_KEY);
        // Delays waking until the scope closes at the end of Build. The labels and panels are
        // assigned after AddComponent, yet the wallet needs them when it wakes and writes its
        // first balance.
        Runtime::ConstructionScope scope;
        GameObject& root = GameObject::Create("Wallet");
        label = &GameObject::Create("MoneyLabel", root.transform()).AddComponent<Text>();
        popup = &GameObject::Create("NotEnough", root.transform());
        notEnough = &GameObject::Create("Message", popup->transform()).AddComponent<Text>();
        popup->SetActive(false);
        panel = &GameObject::Create("MoneyPanel", root.transform());
        panel->SetActive(false);
        wallet = &root.AddComponent<MoneyManager>();
        wallet->moneyLabel = label;
        wallet->notEnoughLabel = notEnough;
        wallet->notEnoughMoneyGO = popup;
        wallet->moneyGO = panel;
        for (int i = 0; i < 4; ++i) {
            GameObject& b = GameObject::Create("TopUp" + std::to_string(i), popup->transform());
            wallet->IAPButton.push_back(&b.AddComponent<Button>());
            topUps.push_back(&b);
        }
    }
    // Reads activeSelf, each button's own switch, so the result does not depend on whether the
    // popup around the buttons is open.
    std::vector<bool> VisibleTopUps() const {
        std::vector<bool> out;
        for (GameObject* b : topUps) out.push_back(b->activeSelf());
        return out;
    }
    // Goes to the save file and not to the wallet, so a change that was made in memory but not
    // saved is noticed.
    int Stored() const { return SaveFile::Default().Load<std::int32_t>(MoneyManager::MONEY_KEY); }
};

// Without a stored balance the wallet starts at 1,000,000 and writes it while waking, before any
// payment or credit.
TEST_F(WalletFixture, TheFirstRunStartsWithAMillionStoredAtOnce) {
    Build(std::nullopt);
    EXPECT_EQ(wallet->money, 1000000);
    EXPECT_EQ(Stored(), 1000000);
    EXPECT_EQ(label->text, "1,000,000");
    EXPECT_EQ(MoneyManager::Money(), 1000000);
}

// `visible` holds the expected state of the four top-up buttons, by index.
struct ShortageCase {
    int balance;
    int price;
    const char* message;
    std::vector<bool> visible;
};

// Adds the parameter to WalletFixture through WithParamInterface, as the fixture already is a
// ::testing::Test.
class WalletShortage : public WalletFixture, public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(WalletShortage, AFailedPaymentShowsTheShortageAndTheSmallestTopUpAboveIt) {
    const ShortageCase& c = GetParam();
    Build(c.balance);
    // Starts the spending counter from a known zero, so that the later check shows the refused
    // payment added nothing.
    SaveStoreManager::MoneySpent(0);
    // A refused payment must change nothing but the popup: balance, saved copy and spending
    // counter stay as they were, and the payment sound is not played.
    EXPECT_FALSE(MoneyManager::UseMoney(c.price));
    EXPECT_EQ(wallet->money, c.balance);
    EXPECT_EQ(Stored(), c.balance);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(notEnough->text, c.message);
    EXPECT_EQ(VisibleTopUps(), c.visible);
    EXPECT_EQ(SaveStoreManager::MoneySpent(), 0) << "nothing was spent";
    EXPECT_EQ(sound->Count(Kind::Start, "Use_Money"), 0);
}

// The shortage is price less balance, so 1000 against 600 gives 400 and the first button.
// 1,200,000 against 100,000 lacks 1,100,000, more than the million of top-up 1, so top-up 2 is
// offered; a shortage of 6,000,000 shows no button. The message prints the number without the
// separators the balance label uses. Each test is named after its shortage, so two rows with the
// same difference would clash.
INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletShortage,
    ::testing::Values(
        ShortageCase{600, 1000, "你的钱快用完了 <color=red>400</color>", {true, false, false, false}},
        ShortageCase{100000, 1200000, "你的钱快用完了 <color=red>1100000</color>", {false, false, true, false}},
        ShortageCase{0, 6000000, "你的钱快用完了 <color=red>6000000</color>", {false, false, false, false}},
        ShortageCase{0, 500000, "你的钱快用完了 <color=red>500000</color>", {false, true, false, false}}),
    [](const auto& info) { return "Shortage" + std::to_string(info.param.price - info.param.balance); });

TEST_F(WalletFixture, PayingTheWholeBalanceLeavesZeroAndCountsAsSpent) {
    Build(2500);
    SaveStoreManager::MoneySpent(0);
    EXPECT_TRUE(MoneyManager::UseMoney(1000));
    // The second payment equals what is left, 2500 - 1000 = 1500, and must still succeed: a
    // balance is enough when it is equal to the price.
    EXPECT_TRUE(MoneyManager::UseMoney(1500));
    EXPECT_EQ(wallet->money, 0);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(SaveStoreManager::MoneySpent(), 2500);
    EXPECT_EQ(sound->Count(Kind::Start, "Use_Money"), 2);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(WalletFixture, CreditsStopAtTheCeiling) {
    // 50,000 below the ceiling of 999,999,999, so a credit of 100,000 is cut to what still fits.
    Build(MoneyManager::MAX_MONEY - 50000);
    MoneyManager::GetMoney(100000);
    EXPECT_EQ(wallet->money, 999999999);
    EXPECT_EQ(Stored(), 999999999);
    wallet->BuyMoney(3);  // would overflow a 32-bit sum
    EXPECT_EQ(wallet->money, 999999999);
    EXPECT_EQ(label->text, "999,999,999");
    // Both credits play the sound, even the second one, which could not add anything.
    EXPECT_EQ(sound->Count(Kind::Start, "Get_Money"), 2);
}

TEST_F(WalletFixture, TopUpsVideoAndEnoughMoney) {
    Build(0);
    // Top-up 1 adds 1,000,000 and the video 100,000, which leaves 1,100,000 for the limit checks
    // that follow.
    wallet->BuyMoney(1);
    EXPECT_EQ(wallet->money, 1000000);
    wallet->VideoGetMoney();
    EXPECT_EQ(wallet->money, 1100000);
    EXPECT_TRUE(MoneyManager::EnoughMoney(1100000));
    EXPECT_FALSE(popup->activeSelf());
    // One more than the balance fails and opens the popup, but unlike UseMoney this check writes
    // no shortage message.
    EXPECT_FALSE(MoneyManager::EnoughMoney(1100001));
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(notEnough->text, "") << "EnoughMoney leaves the message alone";

    // Empties the request log first, so the single entry expected afterwards must come from this
    // click.
    PublisherServices::Clear();
    wallet->OnClickGetMoney();
    ASSERT_EQ(PublisherServices::Requests().size(), 1u);
    EXPECT_EQ(PublisherServices::Requests()[0].args, std::vector<std::string>{"1001"});
}

TEST_F(WalletFixture, TheMoneyPanelFollowsTransactionsWhileEnabled) {
    Build(1234567);
    // Raised directly on the event, so the panel's reaction is tested without any hub call or bus.
    GameManager::OnTransactionStart.Raise();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "1,234,567");
    GameManager::OnTransactionEnd.Raise();
    EXPECT_FALSE(panel->activeSelf());
    // The panel is closed at this point, so its staying closed shows that a disabled wallet no
    // longer listens.
    wallet->SetEnabled(false);
    GameManager::OnTransactionStart.Raise();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace ak::test
