#pragma once
// The player's money: one balance, stored under "Money" after every change and shown on the
// money labels. Every price is taken with UseMoney, every income given with GetMoney or
// BuyMoney; a failed payment tells the player and offers the smallest top-up that covers it.
// The static operations go to the live wallet of the current scene.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Text;
class Button;
class GameObject;

class MoneyManager : public Component {
public:
    static inline Ref<MoneyManager> _Instance;
    static constexpr int MAX_MONEY = 999999999;
    static constexpr std::string_view MONEY_KEY = "Money";
    static constexpr int FIRST_RUN_MONEY = 1000000;
    static constexpr int VIDEO_REWARD = 100000;
    static inline const std::array<int, 4> IAPValue{500000, 1000000, 2500000, 5000000};

    int money = 0;
    Ref<Text> moneyLabel;
    Ref<Text> moneyLabel2;
    Ref<Text> notEnoughLabel;
    Ref<GameObject> notEnoughMoneyGO;
    Ref<GameObject> moneyGO;
    Ref<GameObject> reminderPopup;
    std::vector<Ref<Button>> IAPButton;

    static void Describe(TypeInfo<MoneyManager>& t);

    // The stored balance (not the live one); 1000000 when nothing is stored.
    static int Money();
    static bool UseMoney(int value);
    static bool EnoughMoney(int value);
    static void GetMoney(int value);

    void BuyMoney(int id);
    void VideoGetMoney();
    void OnClickGetMoney();
    void ShowMoney();
    void HideMoney();
    void ReminderPermission();

protected:
    void OnCreate() override { _Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Pay(int value);
    void Credit(int value);
    void SetBalance(std::int64_t value);
    void ShowNotEnough(int shortage);
    void ShowTopUpFor(int shortage);
    void RefreshLabels();
};

}  // namespace ak
