// The game binary, headless, in the test town; its script pays 7 every frame through the town's
// wallet ("Money" and "moneyspent" written, each on disk when its save returns). Each run is
// killed with SIGKILL at a random moment, start-up included. After each kill the save file must
// be intact and hold every payment the game acknowledged (the script's line after the call):
// all of them, plus at most the one in progress. AK_KILLS sets the number of runs (5 by default;
// the long run is AK_KILLS=100), AK_KILL_SEED the random seed.

#include "game/core/MoneyManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"
#include "tests/packages/savefile/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace ak {
namespace {

constexpr int PRICE = 7;
constexpr const char* ACKNOWLEDGED = "input script: 'Pay' ran on 1 component(s)";

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::filesystem::path WriteScript(const std::filesystem::path& folder) {
    const auto path = folder / "pay-every-frame.txt";
    std::ofstream script(path);
    for (int frame = 1; frame <= 20000; ++frame) script << frame * 0.02 << " call Pay " << PRICE << "\n";
    return path;
}

struct Stored {
    int money = MoneyManager::FIRST_RUN_MONEY;
    int spent = 0;
};

Stored ReadStore(const std::filesystem::path& data) {
    SaveFile file(data / SaveFile::FILE_NAME);
    EXPECT_TRUE(file.Store().IsSaving());
    Stored stored;
    if (file.Exists(MoneyManager::MONEY_KEY)) stored.money = file.Load<std::int32_t>(MoneyManager::MONEY_KEY);
    stored.spent = file.Load<std::int32_t>(SaveStoreManager::MONEYSPENT);
    return stored;
}

bool AnyDamagedCopy(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Starts the game with its stderr on a pipe; returns the pid and the pipe's reading end.
pid_t StartGame(const std::filesystem::path& script, FILE*& lines) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(fds[0]);
        ::execl(AK_GAME_BINARY, AK_GAME_BINARY, "--headless", "--scene", "TestTown", "--script",
                script.c_str(), "--dt", "0.02", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    lines = ::fdopen(fds[0], "r");
    return child;
}

// Reads stderr until `count` acknowledgements came (or the end); returns how many came.
int ReadAcknowledgements(FILE* lines, int count) {
    int seen = 0;
    char* line = nullptr;
    std::size_t size = 0;
    while (seen < count && ::getline(&line, &size, lines) > 0) {
        if (std::string_view(line).find(ACKNOWLEDGED) != std::string_view::npos) ++seen;
    }
    std::free(line);
    return seen;
}

TEST(WalletKill, EveryAcknowledgedPaymentSurvivesAKillAtAnyMoment) {
    TempDataFolder data;
    const std::filesystem::path script = WriteScript(data.Path());
    const int kills = Setting("AK_KILLS", 5);
    std::mt19937 random(static_cast<std::mt19937::result_type>(Setting("AK_KILL_SEED", 20261224)));
    Stored before;
    int acknowledged = 0, inFlightOnDisk = 0, duringStartUp = 0;

    for (int run = 0; run < kills; ++run) {
        FILE* lines = nullptr;
        const pid_t game = StartGame(script, lines);
        ASSERT_GT(game, 0);
        // Some runs die before their first payment, anywhere in the start-up.
        const int killAfter = std::uniform_int_distribution<int>(-20, 200)(random);
        int acked = 0;
        if (killAfter <= 0) {
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 400000)(random));
            ++duringStartUp;
        } else {
            acked = ReadAcknowledgements(lines, killAfter);
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        }
        ::kill(game, SIGKILL);
        acked += ReadAcknowledgements(lines, INT32_MAX);
        std::fclose(lines);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the game stopped by itself, status " << status;

        ASSERT_FALSE(AnyDamagedCopy(data.Path())) << "run " << run;
        const Stored after = ReadStore(data.Path());
        const int paid = (before.money - after.money) / PRICE;
        ASSERT_EQ((before.money - after.money) % PRICE, 0) << "run " << run;
        ASSERT_GE(paid, acked) << "run " << run << ": an acknowledged payment was lost";
        ASSERT_LE(paid, acked + 1) << "run " << run;
        ASSERT_GE(after.spent, before.spent + acked * PRICE) << "run " << run;
        ASSERT_LE(after.spent, before.spent + (acked + 1) * PRICE) << "run " << run;
        acknowledged += acked;
        inFlightOnDisk += paid - acked;
        before = after;
    }
    std::cout << "figure: " << kills << " kills (" << duringStartUp << " in the start-up), " << acknowledged
              << " acknowledged payments, 0 lost, " << inFlightOnDisk
              << " unacknowledged ones found on disk, 0 damaged files\n";
}

}  // namespace
}  // namespace ak
