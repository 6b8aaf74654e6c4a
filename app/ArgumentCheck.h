#pragma once
// The checks of the executable's option values, in one place: every number is read whole and
// in range, or refused with a message on stderr naming the option, what it takes and what it
// got (the caller then exits with 2). See docs/hardening.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ak {

class ArgumentCheck {
public:
    static constexpr long MAX_FRAMES = 1'000'000'000L;

    // --frames: a whole number, 1..MAX_FRAMES.
    static std::optional<long> Frames(std::string_view text);
    // --dt: seconds, above 0 and at most the runtime's largest step (Time's maximumDeltaTime),
    // which the runtime would clamp to while the input script kept the longer step.
    static std::optional<float> Dt(std::string_view text);
    // --seed: a whole number, 0..4294967295.
    static std::optional<std::uint32_t> Seed(std::string_view text);
    // --screenshot-at's time: finite seconds, 0 or more.
    static std::optional<double> Seconds(std::string_view text, std::string_view option);
    // --screenshot-at's path: its folder exists, or lies in the working folder or the data
    // folder, where it may be made; anywhere else the player makes it first.
    static bool ScreenshotPath(const std::string& path);

private:
    static std::optional<std::int64_t> Whole(std::string_view text, std::int64_t min, std::int64_t max,
                                             std::string_view option, const char* wanted);
    static std::optional<double> Real(std::string_view text);
    static void Refuse(std::string_view option, const char* wanted, std::string_view got);
};

}  // namespace ak
