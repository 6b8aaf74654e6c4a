/*
 * Feeds faulty model descriptions to the parser and checks that each is refused, with a log line
 * naming the file and mostly the JSON path of the fault. Results gather in a Built map that the
 * caller passes in and may reuse for several files, so the tests also check that a refused file
 * leaves nothing in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/model/ModelFile.h"

namespace ak::test {
namespace {

struct BrokenCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters and digits.
    const char* name;
    const char* part;   // the second part of model "Bad", after a good one
    const char* where;  // the JSON path the log line must name
};

class BrokenDescriptions : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDescriptions, AreRefusedWithFileAndPathAndAddNothing) {
    const BrokenCase& c = GetParam();
    ModelFile::Built built;
    // Goes into the same map as the broken file below, to show that a refusal removes nothing
    // built before.
    ASSERT_TRUE(ModelFile::Parse(R"({"models": [{"name": "Earlier", "parts": [{"box": [1, 1, 1]}]}]})", "first.json", built));
    LogCapture log;
    // The faulty part is spliced in behind a good one in the second model, so with counting from 0
    // its path begins /models/1/parts/1. "Fine" comes before it and is sound, which shows that
    // models are not added one by one as they are read.
    const std::string text = std::string(R"({"models": [{"name": "Fine", "parts": [{"box": [1, 1, 1]}]},
        {"name": "Bad", "slots": ["Paint", "Glass"], "parts": [{"box": [1, 1, 1]}, )") + c.part + "]}]}";
    EXPECT_FALSE(ModelFile::Parse(text, "content/models/cars.json", built));
    EXPECT_EQ(built.count("Fine"), 0u) << "a broken file adds none of its models";
    EXPECT_EQ(built.count("Earlier"), 1u) << "what other files built stays";
    // One fault gives one line: neither the parts around it nor the model as a whole add another.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(std::string("content/models/cars.json: ") + c.where + ": expected")) << log.Lines()[0].text;
}

// The path names the deepest value at fault: a bad second number in the group's second part ends
// in /group/1/cylinder/1, while a list that is too short is named itself. "LaterModel" has a model
// include itself, as only models already described can be included. 1e39 is a valid JSON number
// but exceeds the largest float, about 3.4e38, so it is refused where it stands instead of
// becoming infinity in the mesh.
INSTANTIATE_TEST_SUITE_P(
    Parts, BrokenDescriptions,
    ::testing::Values(BrokenCase{"UnknownShape", R"({"torus": 1})", "/models/1/parts/1"},
                      BrokenCase{"TwoShapes", R"({"box": [1, 1, 1], "sphere": 1})", "/models/1/parts/1"},
                      BrokenCase{"ShortSize", R"({"box": [1, 1]})", "/models/1/parts/1/box"},
                      BrokenCase{"UnknownSlot", R"({"box": [1, 1, 1], "slot": "Chrome"})", "/models/1/parts/1/slot"},
                      BrokenCase{"BadPoint", R"({"extrude": [[0, 0], [1, 0], [1]]})", "/models/1/parts/1/extrude/2"},
                      BrokenCase{"TooFewPoints", R"({"lathe": [[0, 0]]})", "/models/1/parts/1/lathe"},
                      BrokenCase{"LaterModel", R"({"model": "Bad"})", "/models/1/parts/1/model"},
                      BrokenCase{"NestedInGroup", R"({"group": [{"box": [1, 1, 1]}, {"cylinder": [1, "tall"]}]})",
                                 "/models/1/parts/1/group/1/cylinder/1"},
                      BrokenCase{"BadMirror", R"({"box": [1, 1, 1], "mirror": "w"})", "/models/1/parts/1/mirror"},
                      BrokenCase{"ZeroRepeat", R"({"box": [1, 1, 1], "repeat": [0, 1, 0, 0]})", "/models/1/parts/1/repeat"},
                      BrokenCase{"TooFewSides", R"({"cylinder": [1, 1], "sides": 2})", "/models/1/parts/1/sides"},
                      BrokenCase{"TooManySides", R"({"cylinder": [1, 1], "sides": 100000})", "/models/1/parts/1/sides"},
                      BrokenCase{"SizeBeyondAFloat", R"({"box": [1, 1e39, 1]})", "/models/1/parts/1/box/1"},
                      BrokenCase{"PointBeyondAFloat", R"({"extrude": [[0, 0], [1, 0], [1, -1e39]]})",
                                 "/models/1/parts/1/extrude/2/1"},
                      BrokenCase{"RadiusBeyondAFloat", R"({"sweep": [[0, 0, 0], [0, 1, 0]], "radius": 1e300})",
                                 "/models/1/parts/1/radius"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelFile, AFileThatIsNotJsonIsRefusedWithItsName) {
    ModelFile::Built built;
    LogCapture log;
    // The text breaks off inside an array, so there is no JSON path to give and the log is checked
    // for the file name alone.
    EXPECT_FALSE(ModelFile::Parse("{\"models\": [", "content/models/people.json", built));
    EXPECT_TRUE(log.Contains("content/models/people.json")) << log.Lines().at(0).text;
    EXPECT_TRUE(built.empty());
}

TEST(ModelFile, AModelWithoutTrianglesIsRefused) {
    ModelFile::Built built;
    LogCapture log;
    EXPECT_FALSE(ModelFile::Parse(R"({"models": [{"name": "Empty", "parts": []}]})", "m.json", built));
    // The path names the parts list, since that is what left the model empty.
    EXPECT_TRUE(log.Contains("m.json: /models/0/parts: expected")) << log.Lines().at(0).text;
}

}  // namespace
}  // namespace ak::test
