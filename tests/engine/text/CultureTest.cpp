/*
 * Checks how POSIX locale names become culture names, and that an unknown culture or time zone
 * falls back with a log line.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace ak {
namespace {

TEST(Culture, PosixLocaleNamesMapToCultures) {
    // An encoding after the dot or a modifier after the @ is dropped, and the underscore becomes a
    // hyphen.
    const std::pair<const char*, const char*> cases[] = {
        {"id_ID.UTF-8", "id-ID"}, {"en_US", "en-US"},  {"de_DE@euro", "de-DE"},
        {"zh_CN.utf8", "zh-CN"},  {"C", "en-US"},      {"POSIX", "en-US"},
        {"C.UTF-8", "en-US"},     {"", "en-US"},
    };
    for (const auto& [posix, culture] : cases) EXPECT_EQ(Culture::FromPosixLocale(posix).name(), culture) << posix;
}

TEST(Culture, UnknownNamesAreReportedAndFallBack) {
    LogCapture log;
    EXPECT_EQ(Culture("xx-YY").name(), "en-US");
    EXPECT_EQ(Culture("en-US", "Nowhere/Else").timeZone(), "UTC");
    EXPECT_TRUE(log.Contains("unknown culture 'xx-YY'"));
    EXPECT_TRUE(log.Contains("unknown time zone 'Nowhere/Else'"));
}

}  // namespace
}  // namespace ak
