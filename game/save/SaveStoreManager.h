#pragma once
// The game's static facade over the default save file: one constant per key and a read/write
// accessor pair per value. No state of its own: every read goes to the file (an absent key gives
// the default below) and every write goes straight to it. Reads never write.
// Unlock keys have no write accessor: the garage and the cloud restore save
// UnlockKey(prefix, n) directly, as the wallet and the resume code do with their keys.

#include "engine/core/TimeSpan.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace ak {

class SaveStoreManager {
public:
    // Keys of the save file.
    static constexpr std::string_view NOTIFICATION = "notification";      // bool, true
    static constexpr std::string_view REVERSE_CONTROL = "reverse";        // bool, true
    static constexpr std::string_view POTENSI_LUCKY = "luck";             // bool, false
    static constexpr std::string_view PLAYER_NAME = "playername";         // string, "- Driver Name -"
    static constexpr std::string_view SPION = "spion";                    // bool, false
    static constexpr std::string_view MONEYSPENT = "moneyspent";          // int, 0
    static constexpr std::string_view LAST_FUEL = "lastfuel";             // float, 100
    static constexpr std::string_view START_SESSION = "startsession";     // string, ""
    static constexpr std::string_view MUTE = "mute";                      // bool, false
    static constexpr std::string_view QUALITY = "quality";                // int, 1
    static constexpr std::string_view PLAYTIMEHOUR = "playtimehour";      // int, 0
    static constexpr std::string_view PLAYTIMEMINUTE = "playtimeminute";  // int, 0
    static constexpr std::string_view PLAYTIMESECOND = "playtimesecond";  // int, 0; absent: no play time
    static constexpr std::string_view PASSENGER = "passenger";            // int, 0
    static constexpr std::string_view DISTANCE = "distance";              // float, 0
    static constexpr std::string_view INCOME = "income";                  // int, 0
    static constexpr std::string_view LAST_MAP = "lastmap";               // string, "万隆"
    static constexpr std::string_view LAST_POS = "lastposition";          // vector, zero; present: resumable
    static constexpr std::string_view LAST_ROT = "lastrotation";          // quaternion, identity
    static constexpr std::string_view LAST_DISTANCE = "lastdistance";     // float, 0
    static constexpr std::string_view LAST_PASSENGER = "lastpassenger";   // int, 0
    static constexpr std::string_view LAST_TELOLET = "lasttelolet";       // int, 0
    static constexpr std::string_view LIVERY = "buslivery";               // int, 0
    static constexpr std::string_view VELG = "velg";                      // int, 0
    static constexpr std::string_view KLAKSON = "klakson";                // int, 0
    static constexpr std::string_view TELOLET_1 = "teloletA";             // int, 0
    static constexpr std::string_view TELOLET_2 = "teloletB";             // int, 1
    static constexpr std::string_view STROBO = "strobo";                  // int, -1 (none)
    static constexpr std::string_view BUMPER_FRONT = "fBumper";           // int, -1 (none)
    static constexpr std::string_view BUMPER_REAR = "rBumper";            // int, -1 (none)
    static constexpr std::string_view SDD = "sdd";                        // bool, false
    static constexpr std::string_view SDD_UNLOCKED = "sddunlocked";       // bool, false
    static constexpr std::string_view SHD_UPGRADED = "shdupgraded";       // bool, false
    static constexpr std::string_view STEER = "steer";                    // int, 0

    // Prefixes of the unlock keys (bool, false): prefix + item number.
    static constexpr std::string_view UNLOCKED_LIVERY = "livery-";
    static constexpr std::string_view UNLOCKED_VELG = "velg-";
    static constexpr std::string_view UNLOCKED_KLAKSON = "klakson-";
    static constexpr std::string_view UNLOCKED_TELOLET = "telolet-";
    static constexpr std::string_view UNLOCKED_F_BUMPER = "fBumper-";
    static constexpr std::string_view UNLOCKED_R_BUMPER = "rBumper-";
    static constexpr std::string_view UNLOCKED_STROBO = "strobo-";

    // The prefix followed by the item number in plain decimal: ("livery-", 3) is "livery-3".
    static std::string UnlockKey(std::string_view prefix, int id);

    static bool Notification();
    static void Notification(bool value);
    static bool ReverseControl();
    static void ReverseControl(bool value);
    static bool PotentialCeater();
    static void PotentialCeater(bool value);
    static std::string PlayerName();
    static void PlayerName(std::string_view value);
    static bool Spion();
    static void Spion(bool value);
    // The write adds `amount` to the stored total (saturating at the int range).
    static std::int32_t MoneySpent();
    static void MoneySpent(std::int32_t amount);
    static float Fuel();
    static void Fuel(float value);
    static std::string Start_Location();
    static void Start_Location(std::string_view value);
    static bool Mute();
    static void Mute(bool value);
    static std::int32_t Quality();
    static void Quality(std::int32_t value);
    // Zero while "playtimesecond" is absent; otherwise the three counters normalised, after a
    // debug line "<hours> <minutes> <seconds>".
    static TimeSpan PlayTime();
    // Adds the span's hours (0-23: whole days are dropped), minutes and seconds components each
    // to its own counter; the counters are never carried into each other.
    static void PlayTime(TimeSpan drive);
    static std::int32_t Passenger();
    static void Passenger(std::int32_t value);
    static float Distance();
    static void Distance(float value);
    static std::int32_t Income();
    static void Income(std::int32_t value);
    static std::string LastMap();
    static void LastMap(std::string_view value);
    static glm::vec3 LastPosition();
    static void LastPosition(const glm::vec3& value);
    static glm::quat LastRotation();
    static void LastRotation(const glm::quat& value);
    static std::int32_t Livery();
    static void Livery(std::int32_t value);
    static std::int32_t Velg();
    static void Velg(std::int32_t value);
    static std::int32_t Klakson();
    static void Klakson(std::int32_t value);
    static std::int32_t TeloletA();
    static void TeloletA(std::int32_t value);
    static std::int32_t TeloletB();
    static void TeloletB(std::int32_t value);
    // The stored pattern only while it is also unlocked; otherwise -1 (none).
    static std::int32_t USED_STROBO();
    static void USED_STROBO(std::int32_t value);
    static std::int32_t FRONT_BUMPER();
    static void FRONT_BUMPER(std::int32_t value);
    static std::int32_t REAR_BUMPER();
    static void REAR_BUMPER(std::int32_t value);
    static bool IsSDD();
    static void IsSDD(bool value);
    static bool SDD_Unlocked();
    static void SDD_Unlocked(bool value);
    static std::int32_t SteerInput();
    static void SteerInput(std::int32_t value);
    static bool SHD_Upgraded();
    static void SHD_Upgraded(bool value);

    // False when the unlock key is absent, else its stored bool.
    static bool IsLiveryUnlocked(int id);
    static bool IsVelgUnlocked(int id);
    static bool IsKlaksonUnlocked(int id);
    static bool IsTeloletUnlocked(int id);
    static bool IsFBumperUnlocked(int id);
    static bool IsRBumperUnlocked(int id);
    static bool IsStroboUnlocked(int id);
};

}  // namespace ak
