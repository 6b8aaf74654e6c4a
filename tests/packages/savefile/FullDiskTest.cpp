/*
 * Checks what a store does when its file takes no more writes. On a full disk a change reports
 * failure but stays readable in the open store, and the next write that succeeds stores it along
 * with the rest; a store closed before that leaves the last saved state. The read-only case runs
 * in a forked child and checks that the old file is kept aside and a new one takes its place.
 */
#include "packages/savefile/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/FullDisk.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ak {
namespace {

class StoreOnAFullDisk : public testing::Test {
protected:
    // The disk is set up over the folder before the first store opens, so the starting values land
    // on the disk that later fills up. That store closes at the end of the constructor.
    StoreOnAFullDisk() : disk(folder.Path()), path(folder.Path() / "save.db") {
        SaveFile before(path);
        EXPECT_TRUE(before.Save("before", "playername"));
        EXPECT_TRUE(before.Save(1, "gone"));
    }

    // The order of declaration matters: the disk needs the folder to exist, and on the way out it
    // is freed and unmounted before the folder is removed.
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
    // These three reads see the failed changes, not what the file still holds.
    EXPECT_EQ(file.Load<std::string>("playername"), "after");
    EXPECT_FALSE(file.Exists("gone"));
    EXPECT_EQ(file.Load<std::int32_t>("later"), 7);
    EXPECT_EQ(log.Count("Could not save 'playername' to '" + path.string() + "'"), 1);
    EXPECT_EQ(log.Count("Could not delete 'gone' from '" + path.string() + "'"), 1);

    disk.Free();
    EXPECT_TRUE(file.Save(8, "later"));
    EXPECT_TRUE(file.Store().IsSaving());
    // A second store on the same path has no share in the first one's pending changes, so it shows
    // what reached the file. The single successful save of "later" has to have brought the other
    // two along.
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
        // The disk stays full until the store is gone, so closing it cannot write the pending
        // changes either.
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

// Root writes through any permission, so the store opens as nobody when the tests run as root.
TEST(UnwritableStore, AReadOnlyFileIsKeptAsideAndAFreshOneIsMade) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    {
        SaveFile file(path);
        ASSERT_TRUE(file.Save(5, "earlier"));
    }
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Moving the old file aside and creating a new one needs write access to the folder, which the
    // child lacks as another user unless it is opened up.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only the child gives up root, so the parent can still inspect and clean up. Exit code 10
        // marks a failed switch of user, 1 a store that misbehaved.
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) ::_exit(10);
        SaveFile file(path);
        const bool fresh = file.Store().IsSaving() && !file.Exists("earlier") && file.Save(6, "later");
        ::_exit(fresh ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    int asideCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The real clock dates this copy, so it is found by prefix. Companion files are left out
        // of the count.
        if (entry.path().filename().string().starts_with("save.db.damaged-") &&
            !entry.path().filename().string().ends_with("-wal") && !entry.path().filename().string().ends_with("-shm")) {
            ++asideCopies;
            // Without write permission, opening the copy could send it aside again.
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
            EXPECT_EQ(SaveFile(entry.path()).Load<std::int32_t>("earlier"), 5);
        }
    }
    EXPECT_EQ(asideCopies, 1);
    EXPECT_EQ(SaveFile(path).Load<std::int32_t>("later"), 6);
}

}  // namespace
}  // namespace ak
