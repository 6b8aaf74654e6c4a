/*
 * Drives a bus along +X through checkpoint zones and checks what is saved, what the next drive
 * restores and where a tow puts the bus. There are two moments of saving: entering a zone records
 * the place together with the counters, while the end of a drive brings the counters up to date
 * and leaves the place alone. A test calls `BuildBus`, adds its zones and runs a frame before it
 * drives.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/flow/MapManager.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/road/CheckPoint.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/AIManager.h"
#include "packages/savefile/SaveFile.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

using M = SaveStoreManager;

// Gives the tests the raw keys, so they can tell a value that was never written from one that was.
SaveFile& Store() { return SaveFile::Default(); }

// The bus faces +X from the origin; checkpoints stand across its way.
struct CheckPointTest : BusFixture {
    const Quaternion heading = Quat::Euler(0, 90, 0);

    void BuildBus() {
        Build();
        bus->transform().SetRotation(heading);
        // The box is 12 m long, so the front is 6 m ahead of the bus's position. A zone is
        // therefore entered, and the place saved, about 6 m before the bus's position reaches it.
        bus->gameObject().AddComponent<BoxCollider>().SetSize({2.5f, 3.0f, 12.0f});
        GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(PassengerLook());
    }
    static PassengerBehaviour& PassengerLook() {
        return Runtime::Current().CreateDetachedObject("Penumpang").AddComponent<PassengerBehaviour>();
    }
    static CheckPoint& Zone(const std::string& name, float x, const std::string& map) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition({x, 0, 0});
        o.AddComponent<BoxCollider>().SetTrigger(true);
        auto& checkpoint = o.AddComponent<CheckPoint>();
        checkpoint.map = map;
        return checkpoint;
    }
};

TEST_F(CheckPointTest, ATrafficCarDrivingThroughSavesNothingAndTheBusSavesItsRecord) {
    BuildBus();
    bus->transform().SetPosition({0, 0, -40});  // off the car's way
    CheckPoint& zone = Zone("CheckPoint", 10, "TestTown");
    int entered = 0;
    zone.OnPlayerEnter.AddListener([&] { ++entered; });
    Frames(1);
    GameObject& car = GameObject::Create("Sedan");
    car.transform().SetPosition({-10, 0, 0});
    // The car has a body and a box of its own, so a silent zone means the car was turned down, not
    // that there was nothing to touch.
    car.AddComponent<Rigidbody>().SetKinematic(true);
    car.AddComponent<BoxCollider>().SetSize({4, 2, 2});
    // Steps of 1 m are shorter than the 4 m car, so it cannot jump over the zone between two
    // frames.
    for (float x = -10; x <= 30; x += 1) {
        car.transform().SetPosition({x, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(entered, 0);
    for (auto key : {M::LAST_POS, M::LAST_ROT, M::LAST_DISTANCE, M::LAST_FUEL, M::LAST_PASSENGER, M::LAST_TELOLET, M::LAST_MAP}) {
        EXPECT_FALSE(Store().Exists(key)) << key;
    }

    bus->transform().SetPosition({0, 0, 0});
    // 36 km/h is 10 m/s, so the bus covers 20 m and its rear, at 14 m, has cleared the zone: one
    // passage must count as one entry.
    Drive(36, 2);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Store().Exists(M::LAST_POS));
    EXPECT_EQ(M::LastMap(), "TestTown");
}

// A drive passes two checkpoints and goes on before the player leaves it; the next drive resumes
// at the second one with the counters as they stood when the first drive ended.
TEST_F(CheckPointTest, TheNextDriveResumesAtTheLastCheckpointPassedWithTheDrivesCounters) {
    BuildBus();
    Zone("CheckPoint-A", 10, "A");
    Zone("CheckPoint-B", 30, "B");
    Frames(1);
    // Only seats are taken here; the resumed bus must nevertheless carry three passenger objects.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(BusElementAssistant::Chair());
    BusElementAssistant::IncreaseTeloletScore(2);
    Drive(36, 3.5f);  // 35 m
    const Vector3 saved = M::LastPosition();
    EXPECT_EQ(M::LastMap(), "B");
    // The front touches the zone at 30 m when the bus is near 30 - 6 = 24 m, a little less for the
    // zone's own thickness.
    EXPECT_GT(saved.x, 23.0f) << "where the bus met the second zone";
    EXPECT_LT(saved.x, 30.0f);
    // The distance is kept in kilometres: 24 m is saved as 0.024.
    EXPECT_NEAR(Store().Load<float>(M::LAST_DISTANCE), saved.x / 1000.0f, 0.001f);
    EXPECT_EQ(Store().Load<std::int32_t>(M::LAST_PASSENGER), 3);
    EXPECT_EQ(Store().Load<std::int32_t>(M::LAST_TELOLET), 2);
    EXPECT_GT(Store().Load<float>(M::LAST_FUEL), BusElementAssistant::Fuel()) << "the tank as the bus entered the zone";
    EXPECT_LT(Store().Load<float>(M::LAST_FUEL), 100.0f);
    // Going on past the zone makes the counters differ from the checkpoint's record: the telolet
    // count goes from 2 to 3, and fuel and distance move too. Without this the checks below could
    // not tell which of the two savings was restored.
    BusElementAssistant::IncreaseTeloletScore(1);
    Drive(36, 1);
    const float fuelAtTheEnd = BusElementAssistant::Fuel();
    const float distanceAtTheEnd = BusElementAssistant::Distance();
    // The final counters have to reach the save as the bus goes, because the new bus built below
    // starts without them.
    Destroy(bus->gameObject());  // the drive ends
    Frames(1);

    BuildBus();
    Frames(1);
    BusElementAssistant::ContinueLastSession();
    // Compared exactly, so the position must come through the save unchanged and must not be
    // replaced by the place where the drive ended.
    EXPECT_EQ(bus->transform().position(), saved);
    EXPECT_TRUE(Quat::Approximately(bus->transform().rotation(), heading));
    EXPECT_FLOAT_EQ(BusElementAssistant::Distance(), distanceAtTheEnd);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 3);
    EXPECT_EQ(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 3u);
    EXPECT_EQ(BusElementAssistant::TeloletCount(), 3);
    EXPECT_FLOAT_EQ(BusElementAssistant::Fuel(), fuelAtTheEnd);
}

struct TowCase {
    const char* name;
    bool checkpointOnTheWay;
};

class Tow : public CheckPointTest, public ::testing::WithParamInterface<TowCase> {};

// The bus drives 40 m, through a checkpoint at 10 m or none, and is towed back.
TEST_P(Tow, GoesBackToTheCheckpointPassedOrWithNoneToTheOrigin) {
    BuildBus();
    MapManager& maps = GameObject::Create("Map").AddComponent<MapManager>();
    if (GetParam().checkpointOnTheWay) Zone("CheckPoint", 10, "TestTown");
    Frames(1);
    Drive(36, 4);
    maps.MoveBusPosition();
    const Vector3 at = bus->transform().position();
    if (GetParam().checkpointOnTheWay) {
        EXPECT_EQ(at, M::LastPosition());
        // The zone at 10 m is met at about 10 - 6 = 4 m, far from the 40 m the bus had reached
        // when it was towed.
        EXPECT_GT(at.x, 3.0f);
        EXPECT_LT(at.x, 10.0f);
        EXPECT_TRUE(Quat::Approximately(bus->transform().rotation(), heading));
    } else {
        EXPECT_EQ(at, Vec3::Zero);
        // With no checkpoint the heading is reset as well: the bus set out at 90 degrees and comes
        // back at 0.
        EXPECT_TRUE(Quat::Approximately(bus->transform().rotation(), Quat::Identity));
    }
}

INSTANTIATE_TEST_SUITE_P(CheckPoint, Tow,
                         ::testing::Values(TowCase{"AfterACheckpoint", true}, TowCase{"WithNoCheckpoint", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
