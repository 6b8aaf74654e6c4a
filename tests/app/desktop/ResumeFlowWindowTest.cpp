// From the agreement to a drive resumed at the last checkpoint, by route script: headless twice
// and once in a window (under Xvfb in CI), the same transcript all three times.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/desktop/DesktopGame.h"

namespace ak {
namespace {

// Longer than the default: each frame drawn costs, and the flow is minutes long.
constexpr const char* STEP = "0.0333333333";

struct GameRun {
    std::string transcript;
    int exit = -1;
};

// The game's executable with the flow's script, on a scratch save of its own. In the window,
// Mesa keeps allocations to the end that the leak checker cannot name: it is off there.
GameRun Play(const std::string& frontEnd) {
    const std::string sanitizer = frontEnd == "--desktop" ? "ASAN_OPTIONS=detect_leaks=0 " : "";
    const std::string command = sanitizer + AK_GAME + " " + frontEnd + " --dt " + STEP + " --script " + AK_SOURCE_DIR +
                                "/content/scripts/resume-flow.json 2>/dev/null";
    GameRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.transcript.append(buffer, n);
    const int status = pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The first group of each line that matches, in order.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1].str());
    }
    return found;
}

void ExpectTheFlow(const std::string& t) {
    for (const char* scene : {"Splash", "Home", "Loading", "Essential", "TestTown", "TST-BDG"}) {
        EXPECT_NE(t.find(std::string("] scene ") + scene + " loaded;"), std::string::npos) << scene;
    }
    for (const char* scene : {"Agreement", "Splash", "Home", "Loading", "Essential", "TestTown", "TST-BDG"}) {
        EXPECT_NE(t.find(std::string("] scene ") + scene + " unloaded;"), std::string::npos) << scene;
    }
    EXPECT_NE(t.find("] trip end: "), std::string::npos);
    // The drive is left past the last checkpoint and resumed there with what it stored.
    const auto gone = Matches(t, R"(\] bus gone: (displayed distance [0-9.]+, [0-9]+ seated, [0-9]+ telolet))");
    const auto placed = Matches(t, R"(\] bus placed at \([-0-9.]+, [-0-9.]+, ([-0-9.]+)\): )");
    const auto resumed = Matches(t, R"(\] bus placed at [^:]+: (displayed distance [0-9.]+, [0-9]+ seated, [0-9]+ telolet))");
    ASSERT_EQ(gone.size(), 1u) << t;
    ASSERT_EQ(resumed.size(), 1u) << t;
    EXPECT_EQ(resumed[0], gone[0]);
    EXPECT_NE(gone[0].rfind("displayed distance 0.00", 0), 0u) << "the second trip had driven on: " << gone[0];
    const float z = std::stof(placed[0]);
    EXPECT_GT(z, 500.0f) << "at CheckPoint-03";
    EXPECT_LT(z, 514.0f);
    // Back in the lobby, as many objects as on the first visit.
    const auto lobby = Matches(t, R"(\] scene Home loaded; ([0-9]+) objects in the loaded scenes)");
    ASSERT_EQ(lobby.size(), 2u) << t;
    EXPECT_EQ(lobby[0], lobby[1]);
}

TEST(ResumeFlow, FromTheAgreementToADriveResumedAtTheLastCheckpointTheSameHeadlessAndInTheWindow) {
    const GameRun first = Play("--headless");
    ASSERT_EQ(first.exit, 0) << first.transcript;
    ExpectTheFlow(first.transcript);
    const GameRun second = Play("--headless");
    EXPECT_EQ(second.transcript, first.transcript);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run) for the window's run";
    const GameRun window = Play("--desktop");
    EXPECT_EQ(window.exit, 0);
    EXPECT_EQ(window.transcript, first.transcript);
}

}  // namespace
}  // namespace ak
