/*
 * Backs a static facade of typed getters and setters with the default save file. A constexpr table
 * pairs each fixed key with a type and a fallback; getters read through their entry, and setters
 * write through it. Most setters replace the value, but money spent and play time are added up and
 * clamped at the integer limits. Unlock flags have no table entry: their keys are built at run
 * time from a prefix and an id, and the USED_STROBO getter consults one before it answers.
 */
#include "game/save/SaveStoreManager.h"

#include "engine/core/Log.h"
#include "packages/savefile/SaveFile.h"

#include <limits>

namespace ak {
namespace {

using M = SaveStoreManager;

// One stored value: its key, its type and what it reads as while absent. Constant-initialised,
// so the table is usable from any other static initialiser.
template <StoreType T>
struct Entry {
    std::string_view key;
    // A string's fallback is held as a view of a literal, which keeps the entry constexpr; Get
    // turns it into an owned std::string.
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback;

    // Existence is tested first, so a stored false for NOTIFICATION wins over its fallback of
    // true.
    T Get() const {
        const SaveFile& file = SaveFile::Default();
        return file.Exists(key) ? file.Load<T>(key) : T(fallback);
    }
    template <class V>
    void Set(const V& value) const {
        // Converted to T before saving, so a string_view argument is stored as a std::string and
        // the written type is the one Get loads.
        SaveFile::Default().Save(T(value), key);
    }
};

// Named after the facade's key constants.
namespace entry {

constexpr Entry<bool> NOTIFICATION{M::NOTIFICATION, true};
constexpr Entry<bool> REVERSE_CONTROL{M::REVERSE_CONTROL, true};
constexpr Entry<bool> POTENSI_LUCKY{M::POTENSI_LUCKY, false};
constexpr Entry<std::string> PLAYER_NAME{M::PLAYER_NAME, "- Driver Name -"};
constexpr Entry<bool> SPION{M::SPION, false};
// A running total: its setter adds to it.
constexpr Entry<std::int32_t> MONEYSPENT{M::MONEYSPENT, 0};
constexpr Entry<float> LAST_FUEL{M::LAST_FUEL, 100.0f};
constexpr Entry<std::string> START_SESSION{M::START_SESSION, ""};
constexpr Entry<bool> MUTE{M::MUTE, false};
constexpr Entry<std::int32_t> QUALITY{M::QUALITY, 1};
// Hours, minutes and seconds are three separate counters, joined only when PlayTime reads them.
constexpr Entry<std::int32_t> PLAYTIMEHOUR{M::PLAYTIMEHOUR, 0};
constexpr Entry<std::int32_t> PLAYTIMEMINUTE{M::PLAYTIMEMINUTE, 0};
constexpr Entry<std::int32_t> PLAYTIMESECOND{M::PLAYTIMESECOND, 0};
constexpr Entry<std::int32_t> PASSENGER{M::PASSENGER, 0};
constexpr Entry<float> DISTANCE{M::DISTANCE, 0.0f};
constexpr Entry<std::int32_t> INCOME{M::INCOME, 0};
constexpr Entry<std::string> LAST_MAP{M::LAST_MAP, "万隆"};
constexpr Entry<glm::vec3> LAST_POS{M::LAST_POS, glm::vec3(0.0f)};
// glm::quat takes w first, so this is the identity rotation.
constexpr Entry<glm::quat> LAST_ROT{M::LAST_ROT, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
constexpr Entry<std::int32_t> LIVERY{M::LIVERY, 0};
constexpr Entry<std::int32_t> VELG{M::VELG, 0};
constexpr Entry<std::int32_t> KLAKSON{M::KLAKSON, 0};
constexpr Entry<std::int32_t> TELOLET_1{M::TELOLET_1, 0};
// Falls back to 1 where TELOLET_1 falls back to 0, so a new save starts with two different values.
constexpr Entry<std::int32_t> TELOLET_2{M::TELOLET_2, 1};
// The same -1 that the USED_STROBO getter returns when it has no usable pattern.
constexpr Entry<std::int32_t> STROBO{M::STROBO, -1};
constexpr Entry<std::int32_t> BUMPER_FRONT{M::BUMPER_FRONT, -1};
constexpr Entry<std::int32_t> BUMPER_REAR{M::BUMPER_REAR, -1};
constexpr Entry<bool> SDD{M::SDD, false};
constexpr Entry<bool> SDD_UNLOCKED{M::SDD_UNLOCKED, false};
constexpr Entry<bool> SHD_UPGRADED{M::SHD_UPGRADED, false};
constexpr Entry<std::int32_t> STEER{M::STEER, 0};

}  // namespace entry

// Adds in 64 bits, where two 32-bit values cannot overflow, then clamps to the 32-bit range.
// 2147483647 + 1 stays 2147483647; in 32 bits that signed overflow would be undefined behaviour.
std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum < LOW ? LOW : sum > HIGH ? HIGH : sum);
}

// Reads, adds and writes back. An absent counter starts from its fallback: with 0, adding 500
// stores 500, and adding 200 more stores 700. A negative amount lowers the total.
void Add(const Entry<std::int32_t>& counter, std::int32_t amount) { counter.Set(AddSaturated(counter.Get(), amount)); }

bool IsUnlocked(std::string_view prefix, int id) {
    // The entry holds only a view of its key, so the string is kept in a local that lives until
    // Get has returned.
    const std::string key = M::UnlockKey(prefix, id);
    return Entry<bool>{key, false}.Get();
}

}  // namespace

// Joins the prefix and the decimal id with nothing between them, so id 12 puts "12" straight after
// the prefix. Flags already saved are found by this exact form; changing it would make them read
// as locked.
std::string SaveStoreManager::UnlockKey(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

bool SaveStoreManager::Notification() { return entry::NOTIFICATION.Get(); }
void SaveStoreManager::Notification(bool value) { entry::NOTIFICATION.Set(value); }
bool SaveStoreManager::ReverseControl() { return entry::REVERSE_CONTROL.Get(); }
void SaveStoreManager::ReverseControl(bool value) { entry::REVERSE_CONTROL.Set(value); }
// Stored under POTENSI_LUCKY, not under the accessor's name; existing saves depend on the key.
bool SaveStoreManager::PotentialCeater() { return entry::POTENSI_LUCKY.Get(); }
void SaveStoreManager::PotentialCeater(bool value) { entry::POTENSI_LUCKY.Set(value); }
std::string SaveStoreManager::PlayerName() { return entry::PLAYER_NAME.Get(); }
void SaveStoreManager::PlayerName(std::string_view value) { entry::PLAYER_NAME.Set(value); }
bool SaveStoreManager::Spion() { return entry::SPION.Get(); }
void SaveStoreManager::Spion(bool value) { entry::SPION.Set(value); }
std::int32_t SaveStoreManager::MoneySpent() { return entry::MONEYSPENT.Get(); }
// Takes an increment, unlike the plain setters: two calls with 100 raise the total by 200, and
// passing back the value just read would double it.
void SaveStoreManager::MoneySpent(std::int32_t amount) { Add(entry::MONEYSPENT, amount); }
float SaveStoreManager::Fuel() { return entry::LAST_FUEL.Get(); }
void SaveStoreManager::Fuel(float value) { entry::LAST_FUEL.Set(value); }
std::string SaveStoreManager::Start_Location() { return entry::START_SESSION.Get(); }
void SaveStoreManager::Start_Location(std::string_view value) { entry::START_SESSION.Set(value); }
bool SaveStoreManager::Mute() { return entry::MUTE.Get(); }
void SaveStoreManager::Mute(bool value) { entry::MUTE.Set(value); }
std::int32_t SaveStoreManager::Quality() { return entry::QUALITY.Get(); }
void SaveStoreManager::Quality(std::int32_t value) { entry::QUALITY.Set(value); }
std::int32_t SaveStoreManager::Passenger() { return entry::PASSENGER.Get(); }
// Replaces the stored count; a caller that wants a running total has to add the old value itself.
void SaveStoreManager::Passenger(std::int32_t value) { entry::PASSENGER.Set(value); }
float SaveStoreManager::Distance() { return entry::DISTANCE.Get(); }
void SaveStoreManager::Distance(float value) { entry::DISTANCE.Set(value); }
std::int32_t SaveStoreManager::Income() { return entry::INCOME.Get(); }
void SaveStoreManager::Income(std::int32_t value) { entry::INCOME.Set(value); }
std::string SaveStoreManager::LastMap() { return entry::LAST_MAP.Get(); }
void SaveStoreManager::LastMap(std::string_view value) { entry::LAST_MAP.Set(value); }
glm::vec3 SaveStoreManager::LastPosition() { return entry::LAST_POS.Get(); }
void SaveStoreManager::LastPosition(const glm::vec3& value) { entry::LAST_POS.Set(value); }
glm::quat SaveStoreManager::LastRotation() { return entry::LAST_ROT.Get(); }
void SaveStoreManager::LastRotation(const glm::quat& value) { entry::LAST_ROT.Set(value); }
std::int32_t SaveStoreManager::Livery() { return entry::LIVERY.Get(); }
void SaveStoreManager::Livery(std::int32_t value) { entry::LIVERY.Set(value); }
std::int32_t SaveStoreManager::Velg() { return entry::VELG.Get(); }
void SaveStoreManager::Velg(std::int32_t value) { entry::VELG.Set(value); }
std::int32_t SaveStoreManager::Klakson() { return entry::KLAKSON.Get(); }
void SaveStoreManager::Klakson(std::int32_t value) { entry::KLAKSON.Set(value); }
std::int32_t SaveStoreManager::TeloletA() { return entry::TELOLET_1.Get(); }
void SaveStoreManager::TeloletA(std::int32_t value) { entry::TELOLET_1.Set(value); }
std::int32_t SaveStoreManager::TeloletB() { return entry::TELOLET_2.Get(); }
void SaveStoreManager::TeloletB(std::int32_t value) { entry::TELOLET_2.Set(value); }
// Stores the pattern without an unlock check; the getter makes that check on each read.
void SaveStoreManager::USED_STROBO(std::int32_t value) { entry::STROBO.Set(value); }
std::int32_t SaveStoreManager::FRONT_BUMPER() { return entry::BUMPER_FRONT.Get(); }
void SaveStoreManager::FRONT_BUMPER(std::int32_t value) { entry::BUMPER_FRONT.Set(value); }
std::int32_t SaveStoreManager::REAR_BUMPER() { return entry::BUMPER_REAR.Get(); }
void SaveStoreManager::REAR_BUMPER(std::int32_t value) { entry::BUMPER_REAR.Set(value); }
bool SaveStoreManager::IsSDD() { return entry::SDD.Get(); }
void SaveStoreManager::IsSDD(bool value) { entry::SDD.Set(value); }
bool SaveStoreManager::SDD_Unlocked() { return entry::SDD_UNLOCKED.Get(); }
void SaveStoreManager::SDD_Unlocked(bool value) { entry::SDD_UNLOCKED.Set(value); }
std::int32_t SaveStoreManager::SteerInput() { return entry::STEER.Get(); }
void SaveStoreManager::SteerInput(std::int32_t value) { entry::STEER.Set(value); }
bool SaveStoreManager::SHD_Upgraded() { return entry::SHD_UPGRADED.Get(); }
void SaveStoreManager::SHD_Upgraded(bool value) { entry::SHD_UPGRADED.Set(value); }

// Answers -1 when nothing is stored or the stored pattern is locked. A stored 3 without its unlock
// flag reads as -1, yet the 3 stays in the save and is returned once the flag is set.
std::int32_t SaveStoreManager::USED_STROBO() {
    if (!SaveFile::Default().Exists(entry::STROBO.key)) return -1;
    const std::int32_t pattern = entry::STROBO.Get();
    return IsStroboUnlocked(pattern) ? pattern : -1;
}

TimeSpan SaveStoreManager::PlayTime() {
    // The seconds key stands for all three counters, as the setter writes it last; without it,
    // stored hours and minutes are ignored.
    if (!SaveFile::Default().Exists(entry::PLAYTIMESECOND.key)) return {};
    const std::int32_t hours = entry::PLAYTIMEHOUR.Get();
    const std::int32_t minutes = entry::PLAYTIMEMINUTE.Get();
    const std::int32_t seconds = entry::PLAYTIMESECOND.Get();
    Log::Info(hours, " ", minutes, " ", seconds);
    return TimeSpan(hours, minutes, seconds);
}

// Adds the drive part by part with no carry between the counters. Drives of 0:40:50 and 0:30:20
// leave 70 minutes and 70 seconds stored, so a minute or second counter may pass 59.
void SaveStoreManager::PlayTime(TimeSpan drive) {
    Add(entry::PLAYTIMEHOUR, drive.Hours());
    Add(entry::PLAYTIMEMINUTE, drive.Minutes());
    Add(entry::PLAYTIMESECOND, drive.Seconds());
}

// An id with no stored flag reads as locked, as in the other checks below.
bool SaveStoreManager::IsLiveryUnlocked(int id) { return IsUnlocked(UNLOCKED_LIVERY, id); }
bool SaveStoreManager::IsVelgUnlocked(int id) { return IsUnlocked(UNLOCKED_VELG, id); }
bool SaveStoreManager::IsKlaksonUnlocked(int id) { return IsUnlocked(UNLOCKED_KLAKSON, id); }
bool SaveStoreManager::IsTeloletUnlocked(int id) { return IsUnlocked(UNLOCKED_TELOLET, id); }
bool SaveStoreManager::IsFBumperUnlocked(int id) { return IsUnlocked(UNLOCKED_F_BUMPER, id); }
bool SaveStoreManager::IsRBumperUnlocked(int id) { return IsUnlocked(UNLOCKED_R_BUMPER, id); }
// Also decides whether the USED_STROBO getter reports the stored pattern.
bool SaveStoreManager::IsStroboUnlocked(int id) { return IsUnlocked(UNLOCKED_STROBO, id); }

}  // namespace ak
