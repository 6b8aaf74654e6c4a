#include "game/save/SaveStoreManager.h"

#include "engine/core/Log.h"
#include "packages/savefile/SaveFile.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ak {
namespace {

using M = SaveStoreManager;

glm::quat Quat(float x, float y, float z, float w) {
    glm::quat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

// One accessor pair of the facade, its key and a value other than its default.
struct Accessor {
    std::string key;
    std::function<StoreValue()> read;
    std::function<void()> write;
    StoreValue fallback;
    StoreValue other;
};

template <class T, class Arg>
Accessor Pair(std::string_view key, T (*read)(), void (*write)(Arg), T fallback, T other) {
    return {std::string(key), [read] { return StoreValue(read()); }, [write, other] { write(other); },
            StoreValue(std::move(fallback)), StoreValue(std::move(other))};
}

std::vector<Accessor> Accessors() {
    return {
        Pair<bool>("notification", M::Notification, M::Notification, true, false),
        Pair<bool>("reverse", M::ReverseControl, M::ReverseControl, true, false),
        Pair<bool>("luck", M::PotentialCeater, M::PotentialCeater, false, true),
        Pair<std::string>("playername", M::PlayerName, M::PlayerName, "- Driver Name -", "Budi"),
        Pair<bool>("spion", M::Spion, M::Spion, false, true),
        Pair<float>("lastfuel", M::Fuel, M::Fuel, 100.0f, 37.5f),
        Pair<std::string>("startsession", M::Start_Location, M::Start_Location, "", "Terminal Pulo Gadung"),
        Pair<bool>("mute", M::Mute, M::Mute, false, true),
        Pair<std::int32_t>("quality", M::Quality, M::Quality, 1, 2),
        Pair<std::int32_t>("passenger", M::Passenger, M::Passenger, 0, 321),
        Pair<float>("distance", M::Distance, M::Distance, 0.0f, 1234.5f),
        Pair<std::int32_t>("income", M::Income, M::Income, 0, 98765),
        Pair<std::string>("lastmap", M::LastMap, M::LastMap, "万隆", "Semarang"),
        Pair<glm::vec3>("lastposition", M::LastPosition, M::LastPosition, glm::vec3(0), glm::vec3(10, 0.5f, -300)),
        Pair<glm::quat>("lastrotation", M::LastRotation, M::LastRotation, glm::quat(1, 0, 0, 0), Quat(0, 0.7071f, 0, 0.7071f)),
        Pair<std::int32_t>("buslivery", M::Livery, M::Livery, 0, 4),
        Pair<std::int32_t>("velg", M::Velg, M::Velg, 0, 2),
        Pair<std::int32_t>("klakson", M::Klakson, M::Klakson, 0, 3),
        Pair<std::int32_t>("teloletA", M::TeloletA, M::TeloletA, 0, 5),
        Pair<std::int32_t>("teloletB", M::TeloletB, M::TeloletB, 1, 0),
        Pair<std::int32_t>("fBumper", M::FRONT_BUMPER, M::FRONT_BUMPER, -1, 1),
        Pair<std::int32_t>("rBumper", M::REAR_BUMPER, M::REAR_BUMPER, -1, 0),
        Pair<bool>("sdd", M::IsSDD, M::IsSDD, false, true),
        Pair<bool>("sddunlocked", M::SDD_Unlocked, M::SDD_Unlocked, false, true),
        Pair<bool>("shdupgraded", M::SHD_Upgraded, M::SHD_Upgraded, false, true),
        Pair<std::int32_t>("steer", M::SteerInput, M::SteerInput, 0, 2),
    };
}

StoreValue Raw(const std::string& key, std::size_t type) {
    const SaveFile& file = SaveFile::Default();
    switch (type) {
        case 0: return file.Load<std::int32_t>(key);
        case 1: return file.Load<float>(key);
        case 2: return file.Load<bool>(key);
        case 3: return file.Load<std::string>(key);
        case 4: return file.Load<glm::vec3>(key);
        default: return file.Load<glm::quat>(key);
    }
}

class SaveStoreManagerTest : public testing::Test {
protected:
    TempDataFolder folder;
    SaveFile& file = SaveFile::Default();
};

TEST_F(SaveStoreManagerTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
    LogCapture log;
    for (const Accessor& a : Accessors()) EXPECT_EQ(a.read(), a.fallback) << a.key;
    EXPECT_EQ(M::MoneySpent(), 0);
    EXPECT_EQ(M::USED_STROBO(), -1);
    EXPECT_EQ(M::PlayTime(), TimeSpan());
    for (const Accessor& a : Accessors()) EXPECT_FALSE(file.Exists(a.key)) << a.key;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreManagerTest, EachAccessorWritesItsOwnKeyWithItsType) {
    for (const Accessor& a : Accessors()) {
        a.write();
        EXPECT_EQ(Raw(a.key, a.other.index()), a.other) << a.key;
        EXPECT_EQ(a.read(), a.other) << a.key;
    }
    SaveFile::CloseDefault();
    for (const Accessor& a : Accessors()) EXPECT_EQ(a.read(), a.other) << a.key << " after reopening";
}

TEST_F(SaveStoreManagerTest, ChosenStrobeCountsOnlyWhileUnlocked) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> strobo;
        std::optional<bool> unlock2;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"stored, never bought", 2, std::nullopt, -1},
        {"stored, unlock false", 2, false, -1},
        {"stored and bought", 2, true, 2},
        {"bought but none chosen", std::nullopt, true, -1},
    };
    for (const Case& c : cases) {
        file.Delete("strobo");
        file.Delete("strobo-2");
        if (c.strobo) M::USED_STROBO(*c.strobo);
        if (c.unlock2) file.Save(*c.unlock2, "strobo-2");
        EXPECT_EQ(M::USED_STROBO(), c.expected) << c.name;
    }
}

TEST_F(SaveStoreManagerTest, UnlockQueriesReadExactlyTheirOwnKey) {
    const std::pair<const char*, bool (*)(int)> queries[] = {
        {"livery-", M::IsLiveryUnlocked},   {"velg-", M::IsVelgUnlocked},       {"klakson-", M::IsKlaksonUnlocked},
        {"telolet-", M::IsTeloletUnlocked}, {"fBumper-", M::IsFBumperUnlocked}, {"rBumper-", M::IsRBumperUnlocked},
        {"strobo-", M::IsStroboUnlocked},
    };
    for (const auto& [prefix, unlocked] : queries) {
        const std::string key3 = std::string(prefix) + "3";
        EXPECT_FALSE(unlocked(3)) << key3 << " absent";
        file.Save(false, key3);
        EXPECT_FALSE(unlocked(3)) << key3 << " false";
        file.Save(true, std::string(prefix) + "30");
        EXPECT_FALSE(unlocked(3)) << key3 << " with item 30 bought";
        file.Save(true, key3);
        EXPECT_TRUE(unlocked(3)) << key3 << " true";
        EXPECT_FALSE(unlocked(0)) << prefix << "0";
    }
    EXPECT_EQ(M::UnlockKey(M::UNLOCKED_F_BUMPER, 0), "fBumper-0");
}

TEST_F(SaveStoreManagerTest, MoneySpentAddsToTheStoredTotal) {
    M::MoneySpent(100);
    M::MoneySpent(250);
    EXPECT_EQ(file.Load<std::int32_t>("moneyspent"), 350);
    M::MoneySpent(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(M::MoneySpent(), std::numeric_limits<std::int32_t>::max());
}

struct Counters {
    std::int32_t hours, minutes, seconds;
    friend bool operator==(const Counters&, const Counters&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Counters& c) {
        return out << c.hours << " " << c.minutes << " " << c.seconds;
    }
};

Counters Stored(const SaveFile& file) {
    return {file.Load<std::int32_t>("playtimehour"), file.Load<std::int32_t>("playtimeminute"),
            file.Load<std::int32_t>("playtimesecond")};
}

TEST_F(SaveStoreManagerTest, PlayTimeAddsEachComponentToItsOwnCounter) {
    M::PlayTime(TimeSpan(1, 50, 40));
    M::PlayTime(TimeSpan(0, 20, 30));
    EXPECT_EQ(Stored(file), (Counters{1, 70, 70}));
    LogCapture log;
    EXPECT_EQ(M::PlayTime(), TimeSpan(2, 11, 10));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "1 70 70");
}

TEST_F(SaveStoreManagerTest, DriveLongerThanADayAddsOnlyItsHoursPart) {
    M::PlayTime(TimeSpan(25, 0, 5));
    EXPECT_EQ(Stored(file), (Counters{1, 0, 5}));
}

TEST_F(SaveStoreManagerTest, PlayTimeWithoutSecondsCounterReadsZero) {
    file.Save(5, "playtimehour");
    file.Save(7, "playtimeminute");
    LogCapture log;
    EXPECT_EQ(M::PlayTime(), TimeSpan());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreManagerTest, PlayTimeWithOnlySecondsCounterReadsIt) {
    file.Save(3725, "playtimesecond");
    EXPECT_EQ(M::PlayTime(), TimeSpan(1, 2, 5));
}

}  // namespace
}  // namespace ak
