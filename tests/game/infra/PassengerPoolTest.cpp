#include <gtest/gtest.h>

#include "game/infra/ObjectPool.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

// The resume step seats the stored passengers with figures from the pool.
struct PassengerPool : BusFixture {
    PassengerBehaviour* look = nullptr;

    // A bus of `seats` seats, a registered passenger look with `parked` figures idle, and a resume
    // record of `stored` passengers.
    void Resume(int seats, int parked, int stored) {
        SaveFile::Default().Save(std::int32_t{stored}, SaveStoreManager::LAST_PASSENGER);
        Build(seats);
        look = &Runtime::Current().CreateDetachedObject("Penumpang").AddComponent<PassengerBehaviour>();
        GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(look);
        ObjectPool::CreatePool(*look);
        for (int i = 0; i < parked; ++i) ObjectPool::Recycle(ObjectPool::Spawn(*look));
        Frames(1);
        BusElementAssistant::ContinueLastSession();
        Frames(1);
    }
};

TEST_F(PassengerPool, ResumingTakesTheIdleFiguresBeforeCloningNewOnes) {
    Resume(40, 2, 3);
    EXPECT_EQ(ObjectPool::Count(*look), 0);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 3);
    EXPECT_EQ(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 3u);
}

TEST_F(PassengerPool, AFigureBeyondTheSeatsGoesBackToThePool) {
    Resume(18, 0, 12);  // 10 seats on the standard body
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 10);
    EXPECT_EQ(ObjectPool::Count(*look), 1) << "the one extra figure is parked, taken again, and parked again";
}

}  // namespace
}  // namespace ak::test
