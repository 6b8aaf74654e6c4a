#include "packages/savefile/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/FullDisk.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

namespace ak {
namespace {

class StoreOnAFullDisk : public testing::Test {
protected:
    StoreOnAFullDisk() : disk(folder.Path()), path(folder.Path() / "save.db") {
        SaveFile before(path);
        EXPECT_TRUE(before.Save("before", "playername"));
        EXPECT_TRUE(before.Save(1, "gone"));
    }

    TempDataFolder folder;
    FullDisk disk;
    std::filesystem::path path;
};

TEST_F(StoreOnAFullDisk, FailedChangesAreReadBackAndStoredByTheNextWriteThatSucceeds) {
    SaveFile file(path);
    ASSERT_TRUE(file.Store().IsSaving());
    disk.Fill();
    LogCapture log;
    EXPECT_FALSE(file.Save("after", "playername"));
    EXPECT_FALSE(file.Delete("gone"));
    EXPECT_FALSE(file.Save(7, "later"));
    EXPECT_FALSE(file.Store().IsSaving());
    EXPECT_EQ(file.Load<std::string>("playername"), "after");
    EXPECT_FALSE(file.Exists("gone"));
    EXPECT_EQ(file.Load<std::int32_t>("later"), 7);
    EXPECT_EQ(log.Count("Could not save 'playername' to '" + path.string() + "'"), 1);
    EXPECT_EQ(log.Count("Could not delete 'gone' from '" + path.string() + "'"), 1);

    disk.Free();
    EXPECT_TRUE(file.Save(8, "later"));
    EXPECT_TRUE(file.Store().IsSaving());
    SaveFile reopened(path);
    EXPECT_EQ(reopened.Load<std::string>("playername"), "after");
    EXPECT_FALSE(reopened.Exists("gone"));
    EXPECT_EQ(reopened.Load<std::int32_t>("later"), 8);
}

// The game ends before the disk frees: the next start finds the state of the last write that
// succeeded, undamaged.
TEST_F(StoreOnAFullDisk, AnEndWhileFullKeepsTheLastSavedState) {
    {
        SaveFile file(path);
        disk.Fill();
        EXPECT_FALSE(file.Save("after", "playername"));
        EXPECT_FALSE(file.Delete("gone"));
    }
    disk.Free();
    LogCapture log;
    SaveFile reopened(path);
    EXPECT_TRUE(reopened.Store().IsSaving());
    EXPECT_EQ(reopened.Load<std::string>("playername"), "before");
    EXPECT_TRUE(reopened.Exists("gone"));
    EXPECT_FALSE(log.Contains("damaged")) << log.Lines()[0].text;
}

}  // namespace
}  // namespace ak
