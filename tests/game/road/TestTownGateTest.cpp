#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/infra/GameTypes.h"
#include "game/road/StopGate.h"
#include "game/road/TollGate.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "game/ui/UIManager.h"
#include "packages/savefile/PlayerPrefs.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The test town's toll road on the north road (z = 600): the toll plaza's eastbound gate at
// x = 62.6 (lane z = 602), its westbound one at x = 57.4 (lane z = 598), and the eastbound stop
// gate before it at x = 30. The bus stands where the test puts it (its controller is the AI's, so
// no player input moves it); traffic cars are the town's own templates on its own lanes.
struct TollRoadStage : GameFixture {
    static constexpr float EAST_TOLL_X = 62.6f;
    static constexpr float EAST_STOP_X = 30.0f;

    void Load() {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;
        Frames(1);
        hud = UIManager::Instance.Get();
        wallet = MoneyManager::_Instance.Get();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(wallet, nullptr);
        eastToll = Find<TollGate>("TollGateEast");
        westToll = Find<TollGate>("TollGateWest");
        eastStop = Find<StopGate>("StopGateEast");
        ASSERT_TRUE(eastToll && westToll && eastStop);
        tollAsked = GameManager::OnTollPaymentStart.Add([this] { ++tolls; });
    }
    ~TollRoadStage() { GameManager::OnTollPaymentStart.Remove(tollAsked); }

    // In every loaded scene: the driving core (bus, HUD, wallet) and the town come apart.
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (Scene* scene : Runtime::Current().Scenes()) {
            for (GameObject* root : scene->rootObjects()) {
                for (T* c : root->GetComponentsInChildren<T>()) found.push_back(c);
            }
        }
        return found;
    }
    template <typename T>
    static T* Find(const std::string& name) {
        for (T* c : All<T>()) {
            if (c->gameObject().name() == name) return c;
        }
        return nullptr;
    }

    // The bus in the eastbound lane, facing east, its front `gap` metres short of x.
    void BusBefore(float x, float gap) {
        vehicle->transform().SetPositionAndRotation({x - gap - 6.4f, 0.5f, 602.0f}, Quat::Euler(0.0f, 90.0f, 0.0f));
    }

    // The lane waypoint nearest the point whose successor lies along `heading`.
    static Waypoint* LaneNear(const Vector3& at, const Vector3& heading) {
        Waypoint* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Waypoint* w : All<Waypoint>()) {
            const Waypoint* next = w->Next();
            if (!next || glm::dot(next->transform().position() - w->transform().position(), heading) <= 0.0f) continue;
            const float d = Vec3::Distance(w->transform().position(), at);
            if (d < bestDistance) best = w, bestDistance = d;
        }
        return best;
    }

    AIWheelDrive& Car(const std::string& templateName, const Vector3& near, const Vector3& heading) {
        GameObject* original = SceneManager::templates().Find(templateName);
        EXPECT_NE(original, nullptr);
        AIWheelDrive& car = *Instantiate(*original).GetComponent<AIWheelDrive>();
        car.PlaceOn(*LaneNear(near, heading));
        return car;
    }

    bool BusHeld() const { return !vehicle->canControl && vehicle->cutGas && vehicle->brakeInput == 1.0f; }
    bool BusFree() const { return vehicle->canControl && !vehicle->cutGas; }
    bool TollShown() const { return hud->tollPaymentGo.Get()->activeSelf(); }
    void Pay() { hud->tollPaymentGo.Get()->transform().Find("PayTollButton")->gameObject().GetComponent<Button>()->Press(); }

    VehicleController* vehicle = nullptr;
    UIManager* hud = nullptr;
    MoneyManager* wallet = nullptr;
    TollGate* eastToll = nullptr;
    TollGate* westToll = nullptr;
    StopGate* eastStop = nullptr;
    int tolls = 0;
    EventToken tollAsked = 0;
};

// Paying the toll with the wallet as it stands; the toll from the preferences when one is set.
struct TollCase {
    const char* name;
    int left;  // the wallet's money before the toll
    int toll;  // "BiayaToll" in the preferences, 0 for none
    bool paid;
};

class TollPayment : public TollRoadStage, public ::testing::TestWithParam<TollCase> {
protected:
    void SetUp() override {
        if (GetParam().toll > 0) PlayerPrefs::SetInt("BiayaToll", GetParam().toll);
        Load();
    }
};

TEST_P(TollPayment, TheBarrierRisesOnlyOnceTheTollIsPaid) {
    const TollCase& c = GetParam();
    const int toll = c.toll > 0 ? c.toll : 500;
    ASSERT_TRUE(MoneyManager::UseMoney(wallet->money - c.left));
    BusBefore(EAST_TOLL_X, 1.0f);
    Frames(2);
    EXPECT_EQ(tolls, 1);
    EXPECT_TRUE(TollShown());
    EXPECT_EQ(hud->tollLabel.Get()->text, std::to_string(toll));
    EXPECT_TRUE(BusHeld());
    Seconds(20.0f);
    EXPECT_FALSE(eastToll->isOpen) << "however long the bus waits";
    Pay();
    Frames(2);
    EXPECT_EQ(wallet->money, c.paid ? c.left - toll : c.left);
    EXPECT_EQ(eastToll->isOpen, c.paid);
    EXPECT_EQ(TollShown(), !c.paid);
    EXPECT_EQ(wallet->notEnoughMoneyGO.Get()->activeSelf(), !c.paid);
    EXPECT_EQ(BusFree(), c.paid);
    EXPECT_EQ(tolls, 1) << "one toll for one stop";
    Seconds(10.0f);
    EXPECT_EQ(eastToll->isOpen, c.paid) << "the bus has not moved: the barrier stays as it is";
}

INSTANTIATE_TEST_SUITE_P(Wallet, TollPayment,
                         ::testing::Values(TollCase{"Plenty", 1000000, 0, true}, TollCase{"ExactlyTheToll", 500, 0, true},
                                           TollCase{"TooLittleMoney", 300, 0, false},
                                           TollCase{"TollFromThePreferences", 1000000, 750, true},
                                           TollCase{"TooLittleForThePreferencesToll", 600, 750, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TollRoad : TollRoadStage, ::testing::Test {
    void SetUp() override { Load(); }
};

// Traffic at a toll gate: no toll and an opening after the stop gate's wait; the bus: the toll
// at once and no opening without it.
TEST_F(TollRoad, TrafficPassesAfterItsWaitWhileTheBusIsAskedTheToll) {
    const Ref<AIWheelDrive> car(Car("Traffic/Sedan", {45.0f, 0.0f, 602.0f}, {1.0f, 0.0f, 0.0f}));
    float arrivedAt = -1.0f, openedAt = -1.0f;
    for (float t = 0.0f; t < 30.0f && openedAt < 0.0f; t += 0.02f) {
        Frames(1);
        if (arrivedAt < 0.0f && eastToll->isProcess) arrivedAt = t;
        if (eastToll->isOpen) openedAt = t;
    }
    ASSERT_GE(arrivedAt, 0.0f) << "the car came into the approach ray";
    ASSERT_GE(openedAt, 0.0f);
    EXPECT_GE(openedAt - arrivedAt, 3.0f - 0.03f);
    EXPECT_LE(openedAt - arrivedAt, 5.0f + 0.03f);
    EXPECT_EQ(tolls, 0);
    EXPECT_FALSE(TollShown());
    for (int frame = 0; frame < 50 * 15 && eastToll->isOpen; ++frame) Frames(1);
    ASSERT_NE(car.Get(), nullptr);
    EXPECT_GT(car.Get()->transform().position().x, EAST_TOLL_X) << "it drove through and the barrier closed behind it";
    EXPECT_FALSE(eastToll->isOpen);

    BusBefore(EAST_TOLL_X, 1.0f);
    Frames(2);
    EXPECT_EQ(tolls, 1);
    EXPECT_TRUE(BusHeld());
}

// An AI car seen beyond the barrier opened on the bus's toll leaves it open: the bus that paid
// still stands before it and would be asked the toll again.
TEST_F(TollRoad, ACarBeyondTheBarrierOpenedForTheBusLeavesItOpen) {
    BusBefore(EAST_TOLL_X, 1.0f);
    Frames(2);
    Pay();
    Frames(1);
    ASSERT_TRUE(eastToll->isOpen);
    const int afterFirst = wallet->money;
    AIWheelDrive& car = Car("Traffic/Sedan", {EAST_TOLL_X, 0.0f, 602.0f}, {1.0f, 0.0f, 0.0f});
    car.transform().SetPosition({EAST_TOLL_X + 3.5f, 0.0f, 602.0f});
    Frames(2);
    EXPECT_TRUE(eastToll->isOpen);
    EXPECT_EQ(tolls, 1);
    EXPECT_FALSE(BusHeld());
    EXPECT_EQ(wallet->money, afterFirst);
    car.gameObject().SetActive(false);  // gone on its way
    // Once the bus has gone through, the barrier closes, and the next toll elsewhere opens only
    // the gate that asked.
    vehicle->transform().SetPosition({EAST_TOLL_X + 6.0f, 0.5f, 602.0f});  // its rear just beyond
    Frames(2);
    vehicle->transform().SetPosition({EAST_TOLL_X + 40.0f, 0.5f, 602.0f});
    Frames(2);
    EXPECT_FALSE(eastToll->isOpen);
    GameManager::StartTollPayment();
    Pay();
    Frames(1);
    EXPECT_FALSE(eastToll->isOpen) << "this gate let go of the hub when the bus left";
}

// The barrier risen for a car drops when the bus comes up behind it, and the bus is asked the
// toll: it drove through on the car's opening without paying.
TEST_F(TollRoad, ABusBehindACarTheBarrierRoseForPaysAllTheSame) {
    AIWheelDrive& car = Car("Traffic/Sedan", {EAST_TOLL_X - 6.0f, 0.0f, 602.0f}, {1.0f, 0.0f, 0.0f});
    car.transform().SetPosition({EAST_TOLL_X - 4.0f, 0.0f, 602.0f});
    for (int frame = 0; frame < 50 * 6 && !eastToll->isOpen; ++frame) Frames(1);
    ASSERT_TRUE(eastToll->isOpen);
    car.gameObject().SetActive(false);  // gone on its way
    BusBefore(EAST_TOLL_X, 1.0f);
    Frames(2);
    EXPECT_FALSE(eastToll->isOpen);
    EXPECT_EQ(tolls, 1);
    EXPECT_TRUE(BusHeld());
    const int before = wallet->money;
    Pay();
    Frames(1);
    EXPECT_TRUE(eastToll->isOpen);
    EXPECT_EQ(wallet->money, before - 500);
}

// A toll gate opening for traffic leaves alone the bus that another gate holds for its toll.
TEST_F(TollRoad, AnotherGateOpeningForTrafficDoesNotReleaseTheBus) {
    BusBefore(EAST_TOLL_X, 1.0f);
    Frames(2);
    ASSERT_TRUE(BusHeld());
    Car("Traffic/Sedan", {75.0f, 0.0f, 598.0f}, {-1.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 50 * 30 && !westToll->isOpen; ++frame) Frames(1);
    ASSERT_TRUE(westToll->isOpen) << "the westbound gate opened for the car";
    EXPECT_TRUE(BusHeld());
    EXPECT_TRUE(TollShown());
}

// A traffic car of the town's templates drives up to the closed stop gate and waits in its
// approach ray (not a car's length short of it), goes through once it has risen, and the barrier
// comes down behind it.
class TollRoadTraffic : public TollRoadStage, public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Load(); }
};

TEST_P(TollRoadTraffic, ACarWaitsAtTheStopGateAndTheBarrierClosesBehindIt) {
    const Ref<AIWheelDrive> car(Car(GetParam(), {5.0f, 0.0f, 602.0f}, {1.0f, 0.0f, 0.0f}));
    bool opened = false;
    float standing = -1.0f;
    for (int frame = 0; frame < 50 * 30 && !opened; ++frame) {
        Frames(1);
        ASSERT_NE(car.Get(), nullptr);
        opened = eastStop->isOpen;
        if (!opened) standing = car.Get()->transform().position().x;
    }
    ASSERT_TRUE(opened) << "the car stood at " << standing;
    EXPECT_LT(standing, EAST_STOP_X) << "it stopped before the barrier";
    EXPECT_GT(standing, EAST_STOP_X - 6.0f) << "it drew up to the barrier";
    for (int frame = 0; frame < 50 * 15 && eastStop->isOpen; ++frame) Frames(1);
    ASSERT_NE(car.Get(), nullptr);
    EXPECT_FALSE(eastStop->isOpen);
    EXPECT_GT(car.Get()->transform().position().x, EAST_STOP_X);
}

// A westbound car between the lanes, a metre and a half from the eastbound stop gate's closed barrier,
// drives past it: the barrier holds the eastbound lane only.
TEST_F(TollRoad, ACarHeadingTheOtherWayPassesAClosedBarrierBesideIt) {
    const Ref<AIWheelDrive> car(Car("Traffic/Sedan", {38.0f, 0.0f, 598.0f}, {-1.0f, 0.0f, 0.0f}));
    car.Get()->transform().SetPosition({38.0f, 0.0f, 600.5f});
    ASSERT_FALSE(eastStop->isOpen);
    for (int frame = 0; frame < 50 * 10; ++frame) Frames(1);
    ASSERT_NE(car.Get(), nullptr);
    EXPECT_LT(car.Get()->transform().position().x, EAST_STOP_X - 5.0f);
}

INSTANTIATE_TEST_SUITE_P(StopGate, TollRoadTraffic, ::testing::Values("Traffic/Sedan", "Traffic/Hatchback"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
}  // namespace ak::test
