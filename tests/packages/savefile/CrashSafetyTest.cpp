/*
 * Forks a writer that saves in an endless loop and reports each finished iteration through a pipe,
 * then kills it with SIGKILL and reopens the file to look for everything it reported. All 20 runs
 * use the same file, and each key carries its run number, so a later crash that harmed older
 * values would show as well.
 */
#include "packages/savefile/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

namespace ak {
namespace {

std::string Key(int run, int i) { return "run" + std::to_string(run) + "-key" + std::to_string(i); }
std::string Value(int i) { return "value " + std::to_string(i) + " 万隆"; }

// Child: saves in a loop and reports each iteration whose saves have returned. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int run, int reportFd) {
    SaveFile file(path);
    for (int i = 0;; ++i) {
        // The number goes out only after both saves returned true, so the parent never expects a
        // value the store did not confirm. Exit codes 2 and 3 tell a failed save from a failed
        // report.
        if (!file.Save(Value(i), Key(run, i)) || !file.Save(i, "last")) ::_exit(2);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

TEST(SaveFileCrash, EveryReturnedSaveSurvivesSigkill) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.db";
    std::mt19937 random(20240305);
    std::vector<int> reportedPerRun;

    for (int run = 0; run < 20; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteUntilKilled(path, run, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Kill after a random number of reported iterations plus a random extra moment, so the
        // signal lands anywhere: inside a commit, a checkpoint, or between saves.
        const int killAfter = std::uniform_int_distribution<int>(1, 600)(random);
        // -1 stands for nothing reported. With killAfter 1 the loop ends after reading iteration
        // 0. Numbers still in the pipe after the kill are drained too, because those saves had
        // returned.
        int reported = -1;
        int i = 0;
        while (reported + 1 < killAfter && ::read(pipeFds[0], &i, sizeof i) == sizeof i) reported = i;
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &i, sizeof i) == sizeof i) reported = i;
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the writer stopped by itself, status " << status;
        ASSERT_GE(reported, 0) << "run " << run;
        reportedPerRun.push_back(reported);

        LogCapture log;
        SaveFile reopened(path);
        EXPECT_TRUE(log.Lines().empty()) << "run " << run << ": " << log.Lines()[0].text;
        // At least, not exactly: the kill can land after "last" was saved but before its number
        // was reported.
        EXPECT_GE(reopened.Load<std::int32_t>("last"), reported) << "run " << run;
        for (int r = 0; r <= run; ++r) {
            for (int k = 0; k <= reportedPerRun[r]; ++k) {
                ASSERT_EQ(reopened.Load<std::string>(Key(r, k)), Value(k)) << "run " << r << " key " << k;
            }
        }
    }
}

}  // namespace
}  // namespace ak
