/*
 * Checks how RichText splits tagged text into runs, using a table of strings with the text
 * expected of each run and whether it has a colour, and how it reads single colours.
 */
#include <gtest/gtest.h>

#include "app/ui/RichText.h"

namespace ak {
namespace {

// coloured[i] belongs to runs[i], so both lists need the same length.
struct Case {
    const char* text;
    std::vector<std::string> runs;
    std::vector<bool> coloured;
};

class RichTextCases : public testing::TestWithParam<Case> {};

TEST_P(RichTextCases, SplitsIntoRuns) {
    const std::vector<TextRun> runs = RichText::Parse(GetParam().text);
    // Fatal on a mismatch, because the loop indexes the expected lists by the parsed count.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i]) << i;
        EXPECT_EQ(runs[i].color.has_value(), GetParam().coloured[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    testing::Values(Case{"Rp <color=red>400</color> denda", {"Rp ", "400", " denda"}, {false, true, false}},
                    Case{"<color=#00ff00ff>万隆</color>", {"万隆"}, {true}},
                    Case{"<b>bold</b> and <size=20>big</size>", {"bold", " and ", "big"}, {false, false, false}},
                    // Tags that cannot be read are shown as typed.
                    Case{"a <blink>b</blink>", {"a <blink>b</blink>"}, {false}},
                    Case{"<color=nocolour>x</color>", {"<color=nocolour>x</color>"}, {false}},
                    Case{"1 < 2 > 0", {"1 < 2 > 0"}, {false}}));

TEST(RichText, ReadsColoursByNameAndHex) {
    EXPECT_EQ(RichText::ParseColor("red"), (Color{1, 0, 0, 1}));
    // Hex 80 is 128, so the alpha is 128/255; the two-digit value below yields no colour.
    EXPECT_EQ(RichText::ParseColor("#ff000080")->a, 128.0f / 255.0f);
    EXPECT_FALSE(RichText::ParseColor("#12"));
}

}  // namespace
}  // namespace ak
