/*
 * Puts broken, foreign or half-checkpointed database bytes where a save file belongs and opens a
 * SaveFile on them with a fixed clock. Damaged content must move unchanged to a dated name, be
 * logged once and give way to an empty store that works. Two tests guard the other side: an
 * interrupted checkpoint and an empty file must open without a log line. Most contents are built
 * under a scratch name first and then copied over as plain bytes.
 */
#include "packages/savefile/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>

namespace ak {
namespace {

using Bytes = std::string;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// store opens it.
void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// 2024-03-05 06:07:08 UTC.
std::chrono::system_clock::time_point FixedNow() { return std::chrono::system_clock::from_time_t(1709618828); }

// Must stay in step with FixedNow: it is that moment written as date and time in UTC.
const char* ASIDE_SUFFIX = ".damaged-20240305-060708";

// A real save file of several pages, with page 2 (the table's root) overwritten.
Bytes SaveFileWithBrokenPage(const std::filesystem::path& scratch) {
    {
        // The scope closes the store before the file is read. Until then the newest pages may sit
        // in the WAL, which ReadAll on the main path does not see.
        SaveFile file(scratch);
        for (int i = 0; i < 400; ++i) EXPECT_TRUE(file.Save("value number " + std::to_string(i), "key" + std::to_string(i)));
    }
    Bytes bytes = ReadAll(scratch);
    EXPECT_GT(bytes.size(), 3 * 4096u);
    // Page 2 covers bytes 4096 to 8191. Its first 8 bytes, the start of the b-tree page header,
    // stay intact, so the damage lies in what follows. Byte 4104, for example, becomes 0xA5 ^ 0x38
    // = 0x9D.
    for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    return bytes;
}

// A valid WAL database made by someone else from `sql`.
Bytes ForeignDatabase(const std::filesystem::path& scratch, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
    // WAL mode is recorded in the database header, so it is still set in the copied bytes.
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection moves the WAL into the main file; the bytes read next are then
    // complete on their own.
    sqlite3_close(db);
    return ReadAll(scratch);
}

Bytes RandomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(6);
    Bytes bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

struct DamageCase {
    const char* name;
    // Builders that need a real database make it at the scratch path; the others ignore the
    // argument.
    std::function<Bytes(const std::filesystem::path& scratch)> contents;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsKeptAsideAndTheStoreStartsEmpty) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    // Built under another name so that no WAL or shared memory file of the builder ends up beside
    // save.db.
    const Bytes damaged = GetParam().contents(folder.Path() / "scratch.db");
    WriteAll(path, damaged);

    LogCapture log;
    {
        SaveFile file(path, FixedNow);
        EXPECT_TRUE(file.Store().IsDurable());
        // Several of the contents hold a "key1", so finding none shows that nothing was carried
        // over from the damaged file.
        EXPECT_FALSE(file.Exists("key1"));
        EXPECT_TRUE(file.Save(1, "fresh"));
    }
    const auto aside = std::filesystem::path(path.string() + ASIDE_SUFFIX);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("'" + path.string() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find("'" + aside.string() + "'"), std::string::npos) << line;
    EXPECT_EQ(ReadAll(aside), damaged);
    // The file had no companions, so none go aside with it.
    EXPECT_FALSE(std::filesystem::exists(aside.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(aside.string() + "-shm"));

    // The replacement must be a sound save file itself: a second open finds the value and has
    // nothing to report.
    log.Clear();
    SaveFile reopened(path, FixedNow);
    EXPECT_TRUE(reopened.Exists("fresh"));
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFile,
    testing::Values(DamageCase{"Text", [](auto&) { return Bytes(2000, 't'); }},
                    DamageCase{"RandomBytes", [](auto&) { return RandomBytes(8192); }},
                    DamageCase{"HeaderOnly", [](auto&) { return Bytes("SQLite format 3", 16) + Bytes(4080, '\0'); }},
                    DamageCase{"BrokenPage", SaveFileWithBrokenPage},
                    DamageCase{"ForeignDatabase",
                               [](const std::filesystem::path& scratch) {
                                   // A valid database whose "entries" table is not ours.
                                   { KeyValueStore store(scratch); }
                                   Bytes bytes = ReadAll(scratch);
                                   const std::string ours = "value ANY";
                                   // Both texts are 9 characters long, so nothing in the page
                                   // shifts and the database stays well formed; only the column
                                   // has another name. If the schema text were not found, replace
                                   // would throw instead of leaving the case undamaged.
                                   bytes.replace(bytes.find(ours), ours.size(), "other ANY");
                                   return bytes;
                               }},
                    // Reads work on it, but no value can be written.
                    DamageCase{"EntriesWithoutPrimaryKey",
                               [](const std::filesystem::path& scratch) {
                                   return ForeignDatabase(scratch,
                                                          "CREATE TABLE entries (key TEXT NOT NULL, type INTEGER "
                                                          "NOT NULL, value ANY) STRICT;"
                                                          "INSERT INTO entries VALUES ('key1', 1, 5)");
                               }},
                    DamageCase{"OnlyOtherTables",
                               [](const std::filesystem::path& scratch) {
                                   return ForeignDatabase(scratch,
                                                          "CREATE TABLE scores (name TEXT, points INTEGER);"
                                                          "INSERT INTO scores VALUES ('key1', 10)");
                               }},
                    DamageCase{"EntriesIsAView",
                               [](const std::filesystem::path& scratch) {
                                   return ForeignDatabase(scratch, "CREATE VIEW entries AS SELECT 1 AS key");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFile, EarlierCopyWithTheSameDateIsNeverOverwritten) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    const std::string aside = path.string() + ASIDE_SUFFIX;
    // The dated name is taken beforehand, so the new copy has to get "-2". The number comes before
    // "-wal", which keeps the log's name matched to its database, as SQLite expects.
    WriteAll(aside, "first damaged copy");
    WriteAll(path, "second damaged copy");
    WriteAll(path.string() + "-wal", "its log");

    LogCapture log;
    SaveFile file(path, FixedNow);
    EXPECT_EQ(ReadAll(aside), "first damaged copy");
    EXPECT_EQ(ReadAll(aside + "-2"), "second damaged copy");
    EXPECT_EQ(ReadAll(aside + "-2-wal"), "its log");
    EXPECT_EQ(log.Count(aside + "-2'"), 1);
}

// The state a crash in the middle of a checkpoint leaves: the main file holds a mix of old and
// new pages, so it is inconsistent on its own, and the WAL still holds every new page.
TEST(DamagedFile, InterruptedCheckpointIsNotDamage) {
    TempDataFolder folder;
    const auto live = folder.Path() / "live.db";
    const auto crashed = folder.Path() / "save.db";
    const auto value = [](int i, int version) { return std::string(40 * version, 'v') + std::to_string(i); };
    // Few enough writes that no automatic checkpoint runs before the WAL is copied.
    constexpr int KEYS = 150;
    {
        SaveFile file(live);
        for (int i = 0; i < KEYS; ++i) ASSERT_TRUE(file.Save(value(i, 1), "k" + std::to_string(i)));
    }
    // The store is closed here, so this is a complete file in which every value has version 1: for
    // key 7, 40 times v and then "7".
    const Bytes oldMain = ReadAll(live);
    {
        SaveFile file(live);
        for (int i = 0; i < KEYS; ++i) ASSERT_TRUE(file.Save(value(i, 2), "k" + std::to_string(i)));
        // Copied while the store is still open, since closing it would run the checkpoint and
        // remove the WAL.
        WriteAll(crashed.string() + "-wal", ReadAll(live.string() + "-wal"));
    }
    const Bytes newMain = ReadAll(live);
    Bytes mixed = newMain;
    // Pages at even indexes (0, 2, 4 and so on) come from the old file and the rest stay new.
    // Pages past the old file's end also stay new.
    for (std::size_t page = 0; page * 4096 < oldMain.size(); page += 2) {
        mixed.replace(page * 4096, 4096, oldMain, page * 4096, 4096);
    }
    // If the mix equalled either whole file, the test would pass without an interrupted checkpoint
    // ever being opened.
    ASSERT_NE(mixed, oldMain);
    ASSERT_NE(mixed, newMain);
    WriteAll(crashed, mixed);

    LogCapture log;
    SaveFile file(crashed, FixedNow);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    // Only version 2 may come back, for key 7 80 times v and then "7"; a value of version 1 would
    // mean the WAL was not applied.
    for (int i = 0; i < KEYS; ++i) ASSERT_EQ(file.Load<std::string>("k" + std::to_string(i)), value(i, 2)) << i;
}

TEST(DamagedFile, EmptyFileIsAnEmptyStoreNotDamage) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    // SQLite treats a file of zero length as a new, empty database.
    WriteAll(path, "");
    LogCapture log;
    SaveFile file(path, FixedNow);
    EXPECT_TRUE(file.Save(1, "k"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ASIDE_SUFFIX));
}

}  // namespace
}  // namespace ak
