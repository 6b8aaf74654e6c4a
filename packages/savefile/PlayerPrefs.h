#pragma once
// The player-preferences store: a few int, float and string values in their own file beside the
// save file, on the same storage engine. Every write is on disk when it returns. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace ak {

class KeyValueStore;

class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "playerprefs.db";

    // A key that is absent, or holds another type (logged), reads as `fallback`.
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Closes the file; the next call opens it again in the then current data folder.
    static void Close();

private:
    static KeyValueStore& Store();
};

}  // namespace ak
