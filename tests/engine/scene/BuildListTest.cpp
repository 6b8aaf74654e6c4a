/*
 * Feeds broken JSON to BuildList::Load and checks that each text gives an empty list and one
 * expected log line: the file's path, the JSON path of the fault and the reason. Each case writes
 * a temporary file, loads it under a log capture and removes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/BuildList.h"

namespace ak::test {
namespace {

struct BadBuildList {
    const char* text;
    const char* line;  // the log line after the file's name
};

class BuildListBad : public ::testing::TestWithParam<BadBuildList> {};

TEST_P(BuildListBad, GivesAnEmptyListAndNamesThePlace) {
    // One file per process: ctest runs the cases side by side.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / ("build-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file, std::ios::trunc) << GetParam().text;
    LogCapture log;
    EXPECT_EQ(BuildList::Load(file).Count(), 0);
    EXPECT_TRUE(log.Contains(file.string() + ": " + GetParam().line));
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildListBad,
    ::testing::Values(BadBuildList{R"({"scenes": ["Home", 1e400]})", "/scenes/1: number overflow parsing '1e400'"},
                      BadBuildList{R"({"scenes": ["Home", 7]})", "/scenes/1: expected a scene name, got 7"},
                      BadBuildList{R"({"scenes": "Home"})", "/: expected {\"scenes\": [scene names]}"},
                      BadBuildList{R"({"scenes": ["Home")", "/scenes/1: parse error"}));

}  // namespace
}  // namespace ak::test
