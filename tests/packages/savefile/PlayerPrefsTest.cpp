/*
 * Exercises the static PlayerPrefs calls against a fresh data folder per test: fallbacks for
 * absent keys, values read back after closing, deletion, and reads of the wrong type. The calls
 * share one store, which TempDataFolder closes before and after each test.
 */
#include "packages/savefile/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

namespace ak {
namespace {

TEST(PlayerPrefs, AbsentKeysReadTheirFallback) {
    TempDataFolder folder;
    EXPECT_EQ(PlayerPrefs::GetInt("DendaTilang", 1000), 1000);
    EXPECT_EQ(PlayerPrefs::GetString("StartCity", "Jakarta"), "Jakarta");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Rate"));
}

TEST(PlayerPrefs, ValuesSurviveClosingAndLiveInTheirOwnFile) {
    TempDataFolder folder;
    PlayerPrefs::SetInt("Localization", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("StartCity", "Bandung");
    PlayerPrefs::SetString("HokiList", "万隆");
    // Closing makes the reads below open the store again, so they show what is in the file.
    PlayerPrefs::Close();

    EXPECT_EQ(PlayerPrefs::GetInt("Localization"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("StartCity", "Jakarta"), "Bandung");
    EXPECT_EQ(PlayerPrefs::GetString("HokiList"), "万隆");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / PlayerPrefs::FILE_NAME));
    // The default save file is a separate store and must not see keys of the preferences.
    EXPECT_FALSE(SaveFile::Default().Exists("StartCity"));
}

TEST(PlayerPrefs, DeleteKeyRemovesOnlyThatKey) {
    TempDataFolder folder;
    PlayerPrefs::SetString("Rate", "Later");
    PlayerPrefs::SetInt("Localization", 1);
    PlayerPrefs::DeleteKey("Rate");
    // Deleting a key that does not exist must leave the others alone.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("Rate"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Localization"));
}

TEST(PlayerPrefs, ReadingAnotherTypeLogsAndGivesTheFallback) {
    TempDataFolder folder;
    PlayerPrefs::SetString("BiayaToll", "500");
    LogCapture log;
    // The text "500" is not parsed as a number; the caller's fallback 7 comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("BiayaToll", 7), 7);
    EXPECT_EQ(log.Count("'BiayaToll' holds string, not int"), 1);
}

}  // namespace
}  // namespace ak
