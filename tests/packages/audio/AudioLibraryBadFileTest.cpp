/*
 * Feeds malformed audio content to the parser, one fault a case, and checks that it returns no
 * library and logs the place of the fault as a path into the JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "packages/audio/AudioLibrary.h"

namespace ak::test {
namespace {

// One faulty text and the message it must give.
struct BadItems {
    const char* text;
    const char* line;  // what the log line says after the file's name
};

class AudioLibraryBadFile : public ::testing::TestWithParam<BadItems> {};

TEST_P(AudioLibraryBadFile, NamesWhereItIsWrongAndThrowsNothing) {
    LogCapture log;
    // The text is passed in directly; "items.json" serves only as the name in the log line.
    EXPECT_FALSE(AudioLibrary::Parse(GetParam().text, "items.json").has_value());
    EXPECT_TRUE(log.Contains(std::string("items.json at ") + GetParam().line));
}

// Indices in the paths count from 0. The numeric cases sit at different limits: 1e400 is too large
// for a double, while 1e39 fits one but not a float, which ends near 3.4e38. A count must be
// whole, and 2000000000 is refused although it fits a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioLibraryBadFile,
    ::testing::Values(BadItems{R"({"items": [{"name": "A"}, {"clip": "x"}]})", "/items/1/name: expected a non-empty"},
                      BadItems{R"({"items": 7})", "/items: expected an array"},
                      BadItems{R"({"series": {"prefix": "K"}})", "/series: expected an array"},
                      BadItems{R"({"items": [{"name": "A", "volume": 1e400}]})", "/items/0/volume: number overflow"},
                      BadItems{R"({"items": [{"name": "A", "volume": 1e39}]})", "/items/0/volume: expected a number"},
                      BadItems{R"({"items": [{"name": "A", "clips": "a"}]})", "/items/0/clips: expected an array"},
                      BadItems{R"({"items": [{"name": "A", "clips": [1]}]})", "/items/0/clips/0: expected a clip"},
                      BadItems{R"({"items": [{"name": "A", "loop": 1}]})", "/items/0/loop: expected true or false"},
                      BadItems{R"({"series": [{"prefix": "K", "count": 2.7}]})", "/series/0: expected a prefix"},
                      BadItems{R"({"series": [{"prefix": "K", "count": 1e10}]})", "/series/0: expected a prefix"},
                      BadItems{R"({"series": [{"prefix": "K", "count": 2000000000}]})", "/series/0: expected a prefix"},
                      BadItems{R"([1, 2])", "/: expected a JSON object"}));

}  // namespace
}  // namespace ak::test
