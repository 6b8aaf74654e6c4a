/*
 * Checks that records survive the trip to JSON text and back, that absent members keep their
 * defaults, and that unreadable text gives no record but one log line.
 */
#include "engine/storage/JsonReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace ak {
namespace {

struct Inner {
    int money = 1000;
    std::vector<int> liveries;
    friend bool operator==(const Inner&, const Inner&) = default;
};
// With this macro an absent member takes its value from a default-constructed Inner, so missing
// money reads 1000. A member not listed here is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Inner, money, liveries)

struct Outer {
    std::string player_name = "- Driver Name -";
    float distance = 0;
    std::string player_data;  // an Inner as JSON text, read in a second step
    friend bool operator==(const Outer&, const Outer&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Outer, player_name, distance, player_data)

TEST(JsonReader, RecordRoundTripsIncludingAnEmbeddedRecord) {
    // The inner record becomes text first and is stored as a plain string, so reading it back
    // takes a second FromJson.
    const Outer outer{"万隆", 12.5f, JsonReader::ToJson(Inner{7, {0, 3}})};
    const auto back = JsonReader::FromJson<Outer>(JsonReader::ToJson(outer));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, outer);
    EXPECT_EQ(JsonReader::FromJson<Inner>(back->player_data), (Inner{7, {0, 3}}));
}

TEST(JsonReader, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto record = JsonReader::FromJson<Outer>(R"({"distance": 3, "extra": [1, 2]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (Outer{"- Driver Name -", 3.0f, ""}));
}

TEST(JsonReader, BadTextOrMemberTypeGivesNothingAndALogLine) {
    const char* cases[] = {"Data not found", "{\"money\": 5", R"({"money": "five"})", R"([1, 2])", ""};
    for (const char* text : cases) {
        // A new capture for each text keeps the count of one from including earlier cases.
        LogCapture log;
        EXPECT_FALSE(JsonReader::FromJson<Inner>(text)) << text;
        EXPECT_EQ(log.Count("Could not read JSON"), 1) << text;
    }
}

}  // namespace
}  // namespace ak
