/*
 * Checks the text that TextFormat makes from numbers, time spans and date-times, and the
 * date-times it reads back. A Culture supplies the separators, the date order and the time zone,
 * so the same value is tried under several. Bad input gives an empty string or nullopt together
 * with a log line, which is why the failure tests hold a LogCapture while they make the calls.
 */
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"

namespace ak {
namespace {

using std::chrono::seconds;

struct NumberCase {
    const char* culture;
    TextFormat::Arg value;
    const char* format;
    const char* expected;
};

TEST(TextFormat, NumbersInCultures) {
    // N groups the digits, F does not, and D pads with zeros to a width that leaves out the sign,
    // so -7 under D2 gives "-07". The values 2.5 and 0.125 are exact in binary, so they are true
    // halves and really test the rounding rule.
    const NumberCase cases[] = {
        {"en-US", 1234567, "N0", "1,234,567"},
        {"id-ID", 1234567, "N0", "1.234.567"},
        {"es-ES", 1234, "N0", "1.234"},  // four digits are grouped in every culture
        {"en-US", 0.0, "N2", "0.00"},
        {"id-ID", 1234.5, "N2", "1.234,50"},
        {"en-US", 1234567, "N2", "1,234,567.00"},
        {"en-US", 2.5, "N0", "3"},  // half away from zero, not to even
        {"en-US", -2.5, "N0", "-3"},
        {"en-US", 0.125, "N2", "0.13"},
        {"en-US", 1234.567, "F2", "1234.57"},
        {"id-ID", 1234.567, "F2", "1234,57"},
        {"en-US", 7, "D2", "07"},
        {"en-US", -7, "D2", "-07"},
        {"en-US", 123, "D2", "123"},
        {"en-US", 7, "00", "07"},
        {"en-US", 2.5, "00", "03"},
        {"id-ID", 42, "", "42"},
    };
    for (const NumberCase& c : cases) {
        // The format is wrapped into a pattern such as "{0:N0}"; the empty one becomes "{0:}" and
        // has to give the plain number.
        EXPECT_EQ(TextFormat::Composite(std::string("{0:") + c.format + "}", {c.value}, Culture(c.culture)), c.expected)
            << c.culture << " " << c.format;
    }
}

TEST(TextFormat, DirectCallsMatchComposite) {
    const Culture us("en-US");
    EXPECT_EQ(TextFormat::Number(1234567, "N0", us), "1,234,567");
    EXPECT_EQ(TextFormat::Number(3.14159, "F2", us), "3.14");
}

TEST(TextFormat, CompositePatterns) {
    const Culture us("en-US");
    EXPECT_EQ(TextFormat::Composite("{0:00}:{1:00}:{2:00}", {2, 30, 5}, us), "02:30:05");
    // Doubled braces stand for literal ones: "{{" gives "{", "{0}" gives 5 and "}}" gives "}".
    EXPECT_EQ(TextFormat::Composite("{{{0}}} {1}", {5, std::string("km")}, us), "{5} km");
}

TEST(TextFormat, BadFormatsAreReportedAndGiveNothing) {
    const Culture us("en-US");
    // The calls are wrapped in lambdas so that each runs inside the loop, when its own LogCapture
    // already exists.
    const std::pair<std::function<std::string()>, const char*> cases[] = {
        {[&] { return TextFormat::Number(2.5, "D2", us); }, "formats integers only"},
        {[&] { return TextFormat::Number(1.0, "0.0.0", us); }, "'0.0.0' is not a number format"},
        {[&] { return TextFormat::Composite("{1}", {1}, us); }, "argument index out of range"},
        {[&] { return TextFormat::Composite("{x}", {1}, us); }, "needs an argument index"},
        {[&] { return TextFormat::Composite("{0", {1}, us); }, "unmatched '{'"},
        {[&] { return TextFormat::Composite("a}b", {}, us); }, "unmatched '}'"},
    };
    for (const auto& [format, message] : cases) {
        LogCapture log;
        EXPECT_EQ(format(), "") << message;
        EXPECT_TRUE(log.Contains(message)) << message;
    }
}

TEST(TextFormat, TimeSpans) {
    // Three arguments are hours, minutes and seconds; four begin with days. Units carry over, so
    // 26 hours read as one day and two hours. The sign stands once in front, and a fraction is
    // written with seven digits, but only when there is one.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(0, 0, 90), "00:01:30"},
        {TimeSpan(26, 0, 0), "1.02:00:00"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan(0, 0, -90), "-00:01:30"},
        {TimeSpan(-26, 0, 0), "-1.02:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(400, 0, 0, 0), "400.00:00:00"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(TextFormat::Span(span), text) << text;
}

// 2026-12-23 15:04:05 UTC.
const TextFormat::Clock::time_point MOMENT{seconds(1798038245)};

TEST(TextFormat, DefaultDateTimeTextOfCultures) {
    EXPECT_EQ(TextFormat::DateTime(MOMENT, Culture("en-US", "UTC")), "12/23/2026 3:04:05 PM");
    EXPECT_EQ(TextFormat::DateTime(MOMENT, Culture("id-ID", "UTC")), "23/12/2026 15.04.05");
    // Jakarta is seven hours ahead of UTC, so 15:04:05 becomes 22:04:05 on the same day.
    EXPECT_EQ(TextFormat::DateTime(MOMENT, Culture("id-ID", "Asia/Jakarta")), "23/12/2026 22.04.05");
}

TEST(TextFormat, DateTimeParsesBackToTheSameSecond) {
    // The text holds whole seconds, so the extra 750 ms must be cut off; rounding up would give a
    // moment one second later.
    const auto withMillis = MOMENT + std::chrono::milliseconds(750);
    for (const char* name : {"en-US", "id-ID", "de-DE", "zh-CN"}) {
        for (const char* zone : {"UTC", "Asia/Jakarta", "America/New_York"}) {
            // The text names no time zone, so parsing needs the same culture and zone that wrote
            // it.
            const Culture culture(name, zone);
            const std::string text = TextFormat::DateTime(withMillis, culture);
            EXPECT_EQ(TextFormat::ParseDateTime(text, culture), MOMENT) << name << " " << zone << " " << text;
        }
    }
}

TEST(TextFormat, ParsingOtherTextIsReported) {
    LogCapture log;
    const Culture id("id-ID", "UTC");
    // The first text has the month and day in US order, and the second is correct up to its
    // trailing word, so matching just the beginning is not enough.
    EXPECT_EQ(TextFormat::ParseDateTime("12/23/2026 3:04:05 PM", id), std::nullopt);
    EXPECT_EQ(TextFormat::ParseDateTime("23/12/2026 15.04.05 extra", id), std::nullopt);
    EXPECT_EQ(TextFormat::ParseDateTime("", id), std::nullopt);
    EXPECT_EQ(log.Count("is not a date-time in id-ID"), 3);
}

}  // namespace
}  // namespace ak
