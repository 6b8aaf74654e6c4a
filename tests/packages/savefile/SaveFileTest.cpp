/*
 * Saves and loads each supported type through SaveFile and checks the values, the defaults and the
 * log lines. Values travel as StoreValue variants, and the variant's index serves as the type
 * number throughout: LoadAs picks the typed Load by it, and the mismatch test looks up defaults
 * and type names with it. Other tests cover deletion, the default file and the fallback to memory.
 */
#include "packages/savefile/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>


#include <bit>
#include <fstream>
#include <cmath>
#include <limits>
#include <sstream>

namespace ak {
namespace {

// Used in failure messages only. The type name comes first, so an int 1 and a float 1 can be told
// apart.
std::string Text(const StoreValue& value) {
    std::ostringstream out;
    out << KeyValueStore::TypeName(value.index()) << " ";
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches must be constexpr, since glm's vector and quaternion have no stream
            // operator of their own and the last branch would not compile for them.
            if constexpr (std::is_same_v<T, glm::vec3>) out << v.x << "," << v.y << "," << v.z;
            else if constexpr (std::is_same_v<T, glm::quat>) out << v.x << "," << v.y << "," << v.z << "," << v.w;
            else if constexpr (std::is_same_v<T, float>) out << v << (std::signbit(v) ? " (negative)" : "");
            else out << v;
        },
        value);
    return out.str();
}

// Bit-exact for floats, so NaN, infinities and -0 count as round-tripped only if they come back.
bool Same(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    // Plain == would reject NaN against NaN and accept -0 as 0. Here two NaNs match whatever their
    // bits, and other floats must agree in each bit.
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::isnan(*fa) ? std::isnan(fb) : std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
    }
    // Vectors and quaternions are compared component by component with ==, so the strict float
    // rule does not reach inside them.
    return a == b;
}

// The case numbers must follow the order of the alternatives in StoreValue, because callers pass
// value.index(). A new alternative needs its own case here, or it would be loaded as a quaternion.
StoreValue LoadAs(const SaveFile& file, std::string_view key, std::size_t type) {
    switch (type) {
        case 0: return file.Load<std::int32_t>(key);
        case 1: return file.Load<float>(key);
        case 2: return file.Load<bool>(key);
        case 3: return file.Load<std::string>(key);
        case 4: return file.Load<glm::vec3>(key);
        default: return file.Load<glm::quat>(key);
    }
}

void Save(SaveFile& file, const StoreValue& value, std::string_view key) {
    // A failed ASSERT leaves only the lambda, so the calling test goes on with its next value.
    std::visit([&](const auto& v) { ASSERT_TRUE(file.Save(v, key)) << key; }, value);
}

// Sets the parts by name because glm's constructor takes w first by default, which is easy to mix
// up with x, y, z, w.
glm::quat Quat(float x, float y, float z, float w) {
    glm::quat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

const std::vector<std::pair<std::string, StoreValue>>& RoundTripCases() {
    // The first part is both the label and the key, so the list also tries keys with spaces, with
    // Chinese text and with no characters. The string with a nul needs its explicit length of 3;
    // built from a plain pointer it would end after "a".
    static const std::vector<std::pair<std::string, StoreValue>> cases = {
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int zero", 0},
        {"float", 100.25f},
        {"float negative zero", -0.0f},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"bool true", true},
        {"bool false", false},
        {"string chinese", std::string("万隆")},
        {"string default name", std::string("- Driver Name -")},
        {"string empty", std::string()},
        {"string with nul", std::string("a\0b", 3)},
        {"vector", glm::vec3(-1.5f, 0.0f, 12345.678f)},
        {"quaternion", Quat(0.1f, -0.2f, 0.3f, 0.927f)},
        {"万隆 key", 7},
        {"", std::string("empty key")},
    };
    return cases;
}

TEST(SaveFile, EveryTypeRoundTripsAcrossCloseAndReopen) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    {
        SaveFile file(path);
        // Everything is saved before anything is read, so a key that overwrote another would be
        // noticed.
        for (const auto& [key, value] : RoundTripCases()) Save(file, value, key);
    }
    // Capturing starts before the file is reopened, so complaints while opening count as well as
    // those while loading.
    LogCapture log;
    SaveFile file(path);
    for (const auto& [key, value] : RoundTripCases()) {
        EXPECT_TRUE(file.Exists(key)) << key;
        const StoreValue loaded = LoadAs(file, key, value.index());
        EXPECT_TRUE(Same(loaded, value)) << key << ": saved " << Text(value) << ", loaded " << Text(loaded);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveFile, AbsentKeyLoadsTheTypeDefaultSilently) {
    TempDataFolder folder;
    SaveFile file(folder.Path() / "save.db");
    LogCapture log;
    EXPECT_FALSE(file.Exists("missing"));
    EXPECT_EQ(file.Load<std::int32_t>("missing"), 0);
    EXPECT_EQ(file.Load<std::string>("missing"), "");
    // The default quaternion is the identity with w = 1, not four zeros.
    EXPECT_EQ(file.Load<glm::quat>("missing"), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Lines().empty());
}

struct MismatchCase {
    const char* name;
    StoreValue stored;
    // A type number as LoadAs takes it, which also selects the expected default.
    std::size_t loadAs;
};

TEST(SaveFile, LoadingAsAnotherTypeLogsAndGivesThatTypesDefault) {
    const MismatchCase cases[] = {
        {"int as bool", 1, 2},
        {"int as float", 5, 1},
        {"bool as int", true, 0},
        {"float as int", 2.5f, 0},
        {"string as int", std::string("12"), 0},
        {"vector as quaternion", glm::vec3(1, 2, 3), 5},
        {"quaternion as string", Quat(0, 0, 0, 1), 3},
    };
    TempDataFolder folder;
    SaveFile file(folder.Path() / "save.db");
    // Indexed by type number, so the order must match the one in LoadAs.
    const StoreValue defaults[] = {0, 0.0f, false, std::string(), glm::vec3(0), glm::quat(1, 0, 0, 0)};
    for (const MismatchCase& c : cases) {
        // Every case reuses the same key, so each save also replaces a value that may have another
        // type.
        Save(file, c.stored, "key");
        // Started after the save, so the one expected line can come only from the load. For
        // "string as int" the stored "12" gives 0, not 12, and the line says 'key' holds string,
        // not int.
        LogCapture log;
        const StoreValue loaded = LoadAs(file, "key", c.loadAs);
        EXPECT_TRUE(Same(loaded, defaults[c.loadAs])) << c.name << ": " << Text(loaded);
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        const std::string& line = log.Lines()[0].text;
        const std::string stored = KeyValueStore::TypeName(c.stored.index());
        const std::string wanted = KeyValueStore::TypeName(c.loadAs);
        EXPECT_NE(line.find("'key' holds " + stored + ", not " + wanted), std::string::npos) << line;
        EXPECT_NE(line.find((folder.Path() / "save.db").string()), std::string::npos) << line;
    }
}

TEST(SaveFile, SavingAnotherTypeReplacesTheKeysType) {
    TempDataFolder folder;
    SaveFile file(folder.Path() / "save.db");
    ASSERT_TRUE(file.Save(3, "k"));
    ASSERT_TRUE(file.Save("three", "k"));
    EXPECT_EQ(file.Load<std::string>("k"), "three");
    LogCapture log;
    // A key holds one value, not one per type: the earlier 3 is gone, and reading an int gives 0.
    EXPECT_EQ(file.Load<std::int32_t>("k"), 0);
    EXPECT_TRUE(log.Contains("holds string, not int"));
}

TEST(SaveFile, DeleteRemovesTheKeyForGoodAndIgnoresAbsentKeys) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    {
        SaveFile file(path);
        ASSERT_TRUE(file.Save(glm::vec3(1, 2, 3), "lastposition"));
        ASSERT_TRUE(file.Save(1, "other"));
        EXPECT_TRUE(file.Delete("lastposition"));
        // Delete returns true when the key is absent afterwards, whether or not it was there
        // before.
        EXPECT_TRUE(file.Delete("lastposition"));
        EXPECT_TRUE(file.Delete("START"));
        EXPECT_FALSE(file.Exists("lastposition"));
    }
    SaveFile file(path);
    EXPECT_FALSE(file.Exists("lastposition"));
    EXPECT_TRUE(file.Exists("other"));
}

TEST(SaveFile, DefaultFileLivesInTheDataFolderAndSurvivesClosing) {
    TempDataFolder folder;
    ASSERT_TRUE(SaveFile::Default().Save(42, "Money"));
    // The next Default() has to open the file again, so 42 must come from disk.
    SaveFile::CloseDefault();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / SaveFile::FILE_NAME));
    EXPECT_EQ(SaveFile::Default().Load<std::int32_t>("Money"), 42);
}

TEST(SaveFile, UnusableFolderFallsBackToMemoryWithALogLine) {
    TempDataFolder folder;
    // A regular file stands where a folder is needed, so nothing can be created below it, even by
    // root.
    const auto blocker = folder.Path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the folder should be";
    LogCapture log;
    SaveFile file(blocker / "save.db");
    EXPECT_FALSE(file.Store().IsDurable());
    ASSERT_EQ(log.Count("could not be opened"), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // Saves still return true in memory; only IsDurable tells that they will not outlast the
    // store.
    EXPECT_TRUE(file.Save(5, "k"));
    EXPECT_EQ(file.Load<std::int32_t>("k"), 5);
}

}  // namespace
}  // namespace ak
