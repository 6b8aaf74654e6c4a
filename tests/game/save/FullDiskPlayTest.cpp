#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/save/SaveNotice.h"
#include "game/save/SaveStoreManager.h"
#include "tests/game/passengers/PassengerStage.h"
#include "tests/packages/savefile/FullDisk.h"

namespace ak::test {
namespace {

// Play goes on while the disk is full: what the game did is what it reads back.
struct FullDiskPlay : PassengerStage {
    FullDisk disk{data.Path()};
};

// The trip from B ends at terminal A while nothing can be written; the next trip starts at A.
TEST_F(FullDiskPlay, ATripEndsAndThePlayerIsToldOnceThatProgressCannotBeSaved) {
    SaveStoreManager::Start_Location("B");
    Stage();
    TerminalBehaviour& terminal = Zone<TerminalBehaviour>("Terminal", Quat::Identity);
    terminal.map = "A";
    Frames(1);
    Away();
    SaveNotice notice;
    ASSERT_FALSE(notice.Poll());
    disk.Fill();
    int ended = 0;
    const EventToken token = GameManager::OnTripEnd.Add([&] { ++ended; });
    Arrive();
    BusElementAssistant::ToggleDoor();
    GameManager::OnTripEnd.Remove(token);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SaveStoreManager::Start_Location(), "A");
    const std::optional<std::string> told = notice.Poll();
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("Progress cannot be saved"), std::string::npos) << *told;
    EXPECT_FALSE(notice.Poll());
}

TEST_F(FullDiskPlay, TheWalletAndTheSaveFileAgreeOnTheMoney) {
    SaveFile::Default().Save(std::int32_t{1000}, MoneyManager::MONEY_KEY);
    MoneyManager* wallet = nullptr;
    {
        Runtime::ConstructionScope scope;
        wallet = &GameObject::Create("Wallet").AddComponent<MoneyManager>();
    }
    disk.Fill();
    MoneyManager::GetMoney(500);
    EXPECT_TRUE(MoneyManager::UseMoney(100));
    EXPECT_TRUE(MoneyManager::UseMoney(200));
    EXPECT_EQ(wallet->money, 1200);
    EXPECT_EQ(MoneyManager::Money(), 1200);
    EXPECT_EQ(SaveStoreManager::MoneySpent(), 300);
    disk.Free();
    MoneyManager::GetMoney(1);
    SaveFile::CloseDefault();
    EXPECT_EQ(MoneyManager::Money(), 1201);
    EXPECT_EQ(SaveStoreManager::MoneySpent(), 300);
}

}  // namespace
}  // namespace ak::test
