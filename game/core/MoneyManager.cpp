/*
 * Holds the live balance in `money` and mirrors it to the save file. Static calls find the wallet
 * through _Instance and then work on its members; payments and credits both end in SetBalance,
 * which clamps and stores the sum. The wallet listens to the transaction events only while
 * enabled, showing its panel at the start of one and hiding it at the end.
 */
#include "game/core/MoneyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/publisher/PublisherServices.h"
#include "packages/savefile/SaveFile.h"

namespace ak {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// Names the failed operation in the log and returns null, so callers must test the result;
// UseMoney and EnoughMoney then answer false.
MoneyManager* Live(const char* operation) {
    MoneyManager* wallet = MoneyManager::_Instance.Get();
    if (!wallet) Log::Error(operation, ": no wallet in the loaded scenes");
    return wallet;
}

}  // namespace

void MoneyManager::Describe(TypeInfo<MoneyManager>& t) {
    t.Field("moneyLabel", &MoneyManager::moneyLabel)
        .Field("moneyLabel2", &MoneyManager::moneyLabel2)
        .Field("notEnoughLabel", &MoneyManager::notEnoughLabel)
        .Field("notEnoughMoneyGO", &MoneyManager::notEnoughMoneyGO)
        .Field("moneyGO", &MoneyManager::moneyGO)
        .Field("reminderPopup", &MoneyManager::reminderPopup)
        .Field("IAPButton", &MoneyManager::IAPButton)
        .Operation("BuyMoney", &MoneyManager::BuyMoney)
        .Operation("Pay", &MoneyManager::Pay)
        .Operation("VideoGetMoney", &MoneyManager::VideoGetMoney)
        .Operation("OnClickGetMoney", &MoneyManager::OnClickGetMoney)
        .Operation("ShowMoney", &MoneyManager::ShowMoney)
        .Operation("HideMoney", &MoneyManager::HideMoney)
        .Operation("ReminderPermission", &MoneyManager::ReminderPermission);
}

// Needs no wallet, and unlike OnEnable it does not write the first-run sum to the file.
int MoneyManager::Money() {
    const SaveFile& file = SaveFile::Default();
    return file.Exists(MONEY_KEY) ? file.Load<std::int32_t>(MONEY_KEY) : FIRST_RUN_MONEY;
}

bool MoneyManager::UseMoney(int value) {
    MoneyManager* wallet = Live("UseMoney");
    return wallet && wallet->Pay(value);
}

// Tests the live balance and takes nothing. When short it only opens the panel; the shortage text
// and top-up buttons are set by Pay alone.
bool MoneyManager::EnoughMoney(int value) {
    MoneyManager* wallet = Live("EnoughMoney");
    if (!wallet) return false;
    if (wallet->money >= value) return true;
    SetActive(wallet->notEnoughMoneyGO, true);
    return false;
}

void MoneyManager::GetMoney(int value) {
    if (MoneyManager* wallet = Live("GetMoney")) wallet->Credit(value);
}

void MoneyManager::BuyMoney(int id) {
    // The id is an index into IAPValue, so 0 credits 500000 and 3 credits 5000000; anything else
    // is logged and credits nothing.
    if (id < 0 || id >= static_cast<int>(IAPValue.size())) {
        Log::Error("BuyMoney: no top-up number ", id);
        return;
    }
    Credit(IAPValue[static_cast<std::size_t>(id)]);
}

void MoneyManager::VideoGetMoney() { GetMoney(VIDEO_REWARD); }

void MoneyManager::OnClickGetMoney() { PublisherServices::ShowRewardedVideo({"1001"}); }

void MoneyManager::ShowMoney() {
    RefreshLabels();
    SetActive(moneyGO, true);
}

void MoneyManager::HideMoney() {
    RefreshLabels();
    SetActive(moneyGO, false);
}

void MoneyManager::ReminderPermission() { SetActive(reminderPopup, true); }

// The balance is loaded before the handlers are added, so a transaction event cannot show the
// panel with an unread sum. On a first run the starting sum is stored at once.
void MoneyManager::OnEnable() {
    SaveFile& file = SaveFile::Default();
    if (file.Exists(MONEY_KEY)) {
        money = file.Load<std::int32_t>(MONEY_KEY);
    } else {
        money = FIRST_RUN_MONEY;
        file.Save(std::int32_t{FIRST_RUN_MONEY}, MONEY_KEY);
    }
    RefreshLabels();
    GameManager::OnTransactionStart.Add(this, &MoneyManager::ShowMoney);
    GameManager::OnTransactionEnd.Add(this, &MoneyManager::HideMoney);
}

void MoneyManager::OnDisable() {
    GameManager::OnTransactionStart.Remove(this, &MoneyManager::ShowMoney);
    GameManager::OnTransactionEnd.Remove(this, &MoneyManager::HideMoney);
}

// All or nothing: a price above the balance changes no money and reports the difference. A price
// equal to the balance is accepted and leaves 0. The new balance is stored before the spending is
// reported to SaveStoreManager.
bool MoneyManager::Pay(int value) {
    if (money < value) {
        ShowNotEnough(value - money);
        return false;
    }
    SetBalance(static_cast<std::int64_t>(money) - value);
    AudioToolkit::Play("Use_Money");
    RefreshLabels();
    SaveStoreManager::MoneySpent(value);
    return true;
}

void MoneyManager::Credit(int value) {
    SetBalance(static_cast<std::int64_t>(money) + value);
    AudioToolkit::Play("Get_Money");
    RefreshLabels();
}

// The single place where a change reaches both `money` and the file. At 999950000 a credit of
// 100000 stops at 999999999.
void MoneyManager::SetBalance(std::int64_t value) {
    // Computed wide: a credit near the ceiling must clamp, not wrap.
    money = static_cast<int>(std::clamp<std::int64_t>(value, 0, MAX_MONEY));
    SaveFile::Default().Save(std::int32_t{money}, MONEY_KEY);
}

void MoneyManager::ShowNotEnough(int shortage) {
    SetActive(notEnoughMoneyGO, true);
    if (Text* label = notEnoughLabel.Get()) {
        label->SetText("你的钱快用完了 <color=red>" + std::to_string(shortage) + "</color>");
    }
    ShowTopUpFor(shortage);
}

// Shows at most one button, the first whose value is strictly above the shortage, which relies on
// IAPValue being in ascending order. Short by 700000, the 1000000 button shows and the rest are
// hidden; short by 5000000 or more, none shows. Buttons pair with values by index.
void MoneyManager::ShowTopUpFor(int shortage) {
    bool shown = false;
    for (std::size_t i = 0; i < IAPButton.size() && i < IAPValue.size(); ++i) {
        const bool show = !shown && IAPValue[i] > shortage;
        shown = shown || show;
        if (Button* b = IAPButton[i].Get()) b->gameObject().SetActive(show);
    }
}

void MoneyManager::RefreshLabels() {
    const std::string text = TextFormat::Number(money, "N0");
    for (const Ref<Text>& label : {moneyLabel, moneyLabel2}) {
        if (Text* t = label.Get()) t->SetText(text);
    }
}

}  // namespace ak
