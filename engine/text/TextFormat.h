#pragma once
// Numbers, time spans and date-times as text, in a culture (the current one unless given).
//
//   Number(1234567, "N0")            "1,234,567" (en-US), "1.234.567" (id-ID)
//   Number(3.14159, "N2" / "F2")     grouped / ungrouped, two decimals
//   Number(7, "D2")                  "07": integers only, at least two digits
//   Number(7, "00")                  custom patterns of 0 # . , as the platform writes them
//   Composite("{0:00}:{1:00}", {h, m})
//   Span(26 h)                       "1.02:00:00" (culture-free, like the platform's TimeSpan)
//   DateTime(t) / ParseDateTime(s)   the culture's short date and long time, local time
//
// Rounding is half away from zero. A bad format writes a log line naming it and gives "".

#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/TimeSpan.h"
#include "engine/text/Culture.h"

namespace ak {

class TextFormat {
public:
    using Clock = std::chrono::system_clock;

    // One argument of a composite format.
    class Arg {
    public:
        template <std::integral I>
        Arg(I value) : value_(static_cast<std::int64_t>(value)) {}
        template <std::floating_point F>
        Arg(F value) : value_(static_cast<double>(value)) {}
        Arg(std::string text) : value_(std::move(text)) {}
        Arg(const char* text) : value_(std::string(text)) {}

    private:
        friend class TextFormat;
        std::variant<std::int64_t, double, std::string> value_;
    };

    static std::string Number(double value, std::string_view format, const Culture& culture = Culture::Current());
    static std::string Number(std::integral auto value, std::string_view format,
                              const Culture& culture = Culture::Current()) {
        return Integer(static_cast<std::int64_t>(value), format, culture);
    }
    // "{index[,alignment][:format]}" holes; "{{" and "}}" are literal braces.
    static std::string Composite(std::string_view pattern, std::initializer_list<Arg> args,
                                 const Culture& culture = Culture::Current());
    // [-][d.]hh:mm:ss[.fffffff]
    static std::string Span(TimeSpan span);
    // To the second; sub-second parts are dropped.
    static std::string DateTime(Clock::time_point time, const Culture& culture = Culture::Current());
    // The text DateTime writes, in the same culture; anything else writes a log line.
    static std::optional<Clock::time_point> ParseDateTime(std::string_view text,
                                                          const Culture& culture = Culture::Current());

private:
    static std::string Integer(std::int64_t value, std::string_view format, const Culture& culture);
    static std::string FormatArg(const Arg& arg, std::string_view format, const Culture& culture);
};

}  // namespace ak
