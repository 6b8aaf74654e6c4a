/*
 * Feeds malformed drive scripts to ScriptFile::Load through a temporary file and checks that it
 * returns nothing and logs the file's name, the JSON path of the offending value and the reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/script/ScriptFile.h"
#include "engine/core/Log.h"

namespace ak::test {
namespace {

struct BadScriptFile {
    const char* text;
    const char* line;  // the log line after the file's name
};

class ScriptFileBad : public ::testing::TestWithParam<BadScriptFile> {};

TEST_P(ScriptFileBad, IsRefusedWithTheFileAndPath) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / ("drive-" + std::to_string(::getpid()) + ".json");  // cases run side by side
    std::ofstream(file, std::ios::trunc) << GetParam().text;
    // The capture has to exist before the load, because the report is logged during it.
    LogCapture log;
    EXPECT_FALSE(ScriptFile::Load(file.string()).has_value());
    EXPECT_TRUE(log.Contains(file.string() + ": " + GetParam().line));
    std::filesystem::remove(file);
}

// Paths count elements from zero: 1e400 is too big for a double and stands second, hence
// /inputs/1. In the last case the text ends after the first element was read, so the error is
// placed at the next index, also 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileBad,
    ::testing::Values(BadScriptFile{R"({"inputs": ["0 key down W", 1e400]})", "/inputs/1: number overflow parsing '1e400'"},
                      BadScriptFile{R"({"inputs": "0 quit"})", "/: expected a JSON object {\"inputs\""},
                      BadScriptFile{R"([1, 2])", "/: expected a JSON object {\"inputs\""},
                      BadScriptFile{R"({"inputs": [7]})", "/inputs/0: expected a string"},
                      BadScriptFile{R"({"inputs": ["0 quit")", "/inputs/1: parse error"}));

}  // namespace
}  // namespace ak::test
