/*
 * Writes numbers, composite patterns, time spans and date-times as text, and reads date-times
 * back. Numbers go through FormatNumber, which takes its ICU formatter from a cache keyed by
 * culture and format. Composite hands each hole to FormatArg, which chooses Integer or Number by
 * the type the argument holds. DateTime and ParseDateTime share a second cache, so both use the
 * same pattern and zone. The caches are static and take no lock, so calls that reach them must not
 * overlap between threads.
 */
#include "engine/text/TextFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace ak {
namespace {

// Sections: ICU helpers, number formats, the date-time format, public operations.

// ---- ICU helpers ----------------------------------------------------------------------------

icu::UnicodeString ToUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The culture's name was checked when it was made.
icu::Locale LocaleOf(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(culture.name(), status);
}

// ---- number formats -------------------------------------------------------------------------

// "N2" -> {'N', 2}; precision -1 when the letter has none.
struct StandardFormat {
    char letter = 0;
    int precision = -1;
};

// Accepts a letter in either case and up to two digits, which keeps the precision within 0 to 99.
// Other text gives nullopt, and MakeNumberFormat then tries it as a custom pattern.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (letter != 'N' && letter != 'F' && letter != 'D') return std::nullopt;
    // Starts at 0 only when digits follow, so "N0" (no decimals) stays distinct from "N" (the
    // default two). For "N12" the loop goes 0, 1, 12.
    StandardFormat standard{letter, format.size() > 1 ? 0 : -1};
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        standard.precision = standard.precision * 10 + (c - '0');
    }
    return standard;
}

// The platform's standard formats as ICU number skeletons, rounding half away from zero.
std::u16string Skeleton(const StandardFormat& f) {
    std::u16string skeleton = u"rounding-mode-half-up ";
    if (f.letter == 'D') {
        // Appends, not operator+ chains: g++ 12 sees a false overlap in those (-Wrestrict).
        skeleton.append(u"group-off integer-width/*");
        // For 'D' the precision is a minimum count of digits: "D5" writes 42 as 00042, and the *
        // leaves longer numbers uncut. At least one digit is asked for, so zero still prints as 0.
        skeleton.append(static_cast<std::size_t>(std::max(f.precision, 1)), u'0');
        return skeleton;
    }
    const int decimals = f.precision < 0 ? 2 : f.precision;
    // The aligned form groups from 1000 upwards, even in cultures such as es-ES that by default
    // leave four-digit numbers ungrouped.
    skeleton.append(f.letter == 'N' ? u"group-on-aligned " : u"group-off ");
    if (decimals == 0) {
        skeleton.append(u"precision-integer");
    } else {
        skeleton.append(u".");
        skeleton.append(static_cast<std::size_t>(decimals), u'0');
    }
    return skeleton;
}

std::unique_ptr<icu::Format> MakeNumberFormat(std::string_view format, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    if (format.empty()) {
        // No format means no grouping and ICU's default of at most six decimals, so 1234.5 is
        // "1234.5" in en-US.
        const auto general = icu::number::NumberFormatter::forSkeleton(u"group-off", status).locale(locale);
        return std::unique_ptr<icu::Format>(general.toFormat(status));
    }
    if (const auto standard = ParseStandard(format)) {
        const auto formatter =
            icu::number::NumberFormatter::forSkeleton(Skeleton(*standard).c_str(), status).locale(locale);
        // Owned before the status is looked at, so that an object handed back along with an error
        // is still freed.
        std::unique_ptr<icu::Format> made(formatter.toFormat(status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }
    // Custom patterns: the platform's 0 # . , are ICU's pattern characters too.
    const icu::DecimalFormatSymbols symbols(locale, status);
    // The pattern is written with '.' and ',' whatever the culture, and the symbols supply what is
    // printed: "#,##0.00" writes 1234.5 as 1.234,50 in id-ID.
    auto custom = std::make_unique<icu::DecimalFormat>(ToUnicode(format), symbols, status);
    if (U_FAILURE(status)) return nullptr;
    // ICU's default sends ties to the even digit. With this mode the pattern "0" turns 2.5 into 3
    // and -2.5 into -3.
    custom->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return custom;
}

// Built once per culture and format; null for a format that is not one.
const icu::Format* NumberFormatFor(std::string_view format, const Culture& culture) {
    static std::map<std::string, std::unique_ptr<icu::Format>, std::less<>> cache;
    // A language tag holds no line break, so the separator keeps different culture and format
    // pairs from sharing a key.
    const std::string key = culture.name() + '\n' + std::string(format);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, MakeNumberFormat(format, LocaleOf(culture))).first;
    return it->second.get();
}

std::string FormatNumber(const icu::Formattable& value, std::string_view format, const Culture& culture) {
    const icu::Format* formatter = NumberFormatFor(format, culture);
    if (!formatter) {
        Log::Error("TextFormat: '", format, "' is not a number format");
        return {};
    }
    icu::UnicodeString out;
    icu::FieldPosition position;
    UErrorCode status = U_ZERO_ERROR;
    formatter->format(value, out, position, status);
    return ToUtf8(out);
}

// ---- the date-time format -------------------------------------------------------------------

// Two-digit years become four, as the platform writes its short dates; quoted text is kept.
icu::UnicodeString WidenYears(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern[i];
        // A doubled quote flips the flag twice and so leaves the state unchanged.
        if (c == u'\'') quoted = !quoted;
        int32_t run = 0;
        while (!quoted && i + run < pattern.length() && pattern[i + run] == u'y') ++run;
        if (run == 0) {
            out += c;
            continue;
        }
        out += run == 2 ? icu::UnicodeString(u"yyyy") : pattern.tempSubString(i, run);
        // The loop's own ++i steps over the last letter of the run.
        i += run - 1;
    }
    return out;
}

icu::UnicodeString PatternOf(const icu::DateFormat& format) {
    icu::UnicodeString pattern;
    // Only SimpleDateFormat exposes its pattern, so this relies on ICU's factory functions
    // returning that type.
    static_cast<const icu::SimpleDateFormat&>(format).toPattern(pattern);
    return pattern;
}

// Short date and long time, as the platform's default date-time text. Newer culture data puts
// a narrow no-break space before "AM"/"PM"; the platform's text has a plain one.
std::unique_ptr<icu::SimpleDateFormat> MakeDateTimeFormat(const Culture& culture) {
    const icu::Locale locale = LocaleOf(culture);
    const std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // ICU's medium time has seconds but no zone name, which its long style would add.
    const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    // For en-US the two parts join to "M/d/yyyy h:mm:ss a".
    icu::UnicodeString pattern = WidenYears(PatternOf(*date)) + u" " + PatternOf(*time);
    pattern.findAndReplace(u"\u202F", u" ").findAndReplace(u"\u00A0", u" ");
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    const std::unique_ptr<icu::TimeZone> zone(culture.timeZone().empty()
                                                  ? icu::TimeZone::createDefault()
                                                  : icu::TimeZone::createTimeZone(ToUnicode(culture.timeZone())));
    // The format takes its own copy of the zone, so the local one can be freed on return.
    format->setTimeZone(*zone);
    // Makes parsing refuse a month 13 instead of rolling it over into the next year.
    format->setLenient(false);
    return format;
}

// The zone is part of the key because each format has its zone built in. For an empty zone, the
// system default is taken when the format is built and kept from then on.
icu::SimpleDateFormat& DateTimeFormatFor(const Culture& culture) {
    static std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>, std::less<>> cache;
    const std::string key = culture.name() + '\n' + culture.timeZone();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, MakeDateTimeFormat(culture)).first;
    return *it->second;
}

// Padded(5, 2) is "05"; a value that is already wider is left whole.
std::string Padded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

}  // namespace

// ---- public operations ----------------------------------------------------------------------

std::string TextFormat::Number(double value, std::string_view format, const Culture& culture) {
    const auto standard = ParseStandard(format);
    // The cached formatters serve integers and doubles alike, so a 'D' format has to be refused
    // here, before the lookup.
    if (standard && standard->letter == 'D') {
        Log::Error("TextFormat: '", format, "' formats integers only, not ", value);
        return {};
    }
    return FormatNumber(icu::Formattable(value), format, culture);
}

std::string TextFormat::Integer(std::int64_t value, std::string_view format, const Culture& culture) {
    return FormatNumber(icu::Formattable(static_cast<int64_t>(value)), format, culture);
}

// A string argument is returned as it is and its format is ignored, so "{0:N2}" has no effect on
// text.
std::string TextFormat::FormatArg(const Arg& arg, std::string_view format, const Culture& culture) {
    if (const auto* i = std::get_if<std::int64_t>(&arg.value_)) return Integer(*i, format, culture);
    if (const auto* d = std::get_if<double>(&arg.value_)) return Number(*d, format, culture);
    return std::get<std::string>(arg.value_);
}

std::string TextFormat::Composite(std::string_view pattern, std::initializer_list<Arg> args, const Culture& culture) {
    std::string out;
    // An error in the pattern discards the text built so far. A bad number format inside a hole
    // only leaves that hole empty.
    const auto bad = [&](std::string_view why) {
        Log::Error("TextFormat: composite format '", pattern, "': ", why);
        return std::string();
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are taken before holes, from left to right: "{{{0}}}" with the argument 5
        // gives "{5}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') return bad("unmatched '}'");
        if (c != '{') {
            out += c;
            continue;
        }
        // A hole ends at the first '}', so its format cannot contain one.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return bad("unmatched '{'");
        const std::string_view hole = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = hole.find(':');
        const std::string_view index = hole.substr(0, colon);
        std::size_t n = 0;
        // Only digits may stand before the colon, so spaces and alignment such as "{0,8}" are
        // refused.
        for (char digit : index) {
            if (!std::isdigit(static_cast<unsigned char>(digit))) return bad("a hole needs an argument index");
            n = n * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (index.empty() || n >= args.size()) return bad("argument index out of range");
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
        out += FormatArg(args.begin()[n], format, culture);
        // Moves to the closing brace, and the loop then steps past it.
        i = close;
    }
    return out;
}

std::string TextFormat::Span(TimeSpan span) {
    const std::int64_t ticks = span.Ticks();
    // Unsigned, so that the most negative span has a magnitude too.
    const auto unit = [](std::int64_t t) { return static_cast<std::uint64_t>(t); };
    // Unsigned subtraction wraps to the magnitude: -5 converts to 2^64 - 5, and 0 minus that is 5.
    const std::uint64_t magnitude = ticks < 0 ? 0 - unit(ticks) : unit(ticks);
    const std::uint64_t days = magnitude / unit(TimeSpan::TICKS_PER_DAY);
    const std::uint64_t fraction = magnitude % unit(TimeSpan::TICKS_PER_SECOND);
    std::string out = ticks < 0 ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    // Whole days are written separately above, so the hours wrap at 24: 26 hours and 3 minutes
    // give "1.02:03:00".
    out.append(Padded(magnitude / unit(TimeSpan::TICKS_PER_HOUR) % 24, 2)).append(":");
    out.append(Padded(magnitude / unit(TimeSpan::TICKS_PER_MINUTE) % 60, 2)).append(":");
    out.append(Padded(magnitude / unit(TimeSpan::TICKS_PER_SECOND) % 60, 2));
    // Left out when zero, otherwise padded on the left to seven digits: 5000 leftover ticks read
    // ".0005000".
    if (fraction > 0) out.append(".").append(Padded(fraction, 7));
    return out;
}

std::string TextFormat::DateTime(Clock::time_point time, const Culture& culture) {
    // Rounds down rather than toward zero, so half a second before the epoch belongs to second -1.
    // UDate counts milliseconds, hence the factor below.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    icu::UnicodeString out;
    DateTimeFormatFor(culture).format(static_cast<UDate>(seconds) * 1000.0, out);
    return ToUtf8(out);
}

std::optional<TextFormat::Clock::time_point> TextFormat::ParseDateTime(std::string_view text, const Culture& culture) {
    const icu::UnicodeString input = ToUnicode(text);
    icu::ParsePosition position(0);
    const UDate parsed = DateTimeFormatFor(culture).parse(input, position);
    // The whole input must be consumed, so trailing text after a valid date-time is refused. The
    // parsed value has meaning only once this check has passed.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        Log::Error("TextFormat: '", text, "' is not a date-time in ", culture.name());
        return std::nullopt;
    }
    const auto ms = std::chrono::milliseconds(static_cast<std::int64_t>(parsed));
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms));
}

}  // namespace ak
