/*
 * Turns culture names and POSIX locale strings into checked names that ICU has data for, and keeps
 * the process-wide current culture. Both constructor arguments are checked before they are stored,
 * so code that uses a Culture need not handle unknown names. Current and SetCurrent share one
 * object, which starts from the environment on first use.
 */
#include "engine/text/Culture.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace ak {
namespace {

constexpr std::string_view FALLBACK = "en-US";

// ICU answers every name with some locale; only a name with data of its own is a culture.
bool HasLocaleData(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
    ures_close(bundle);
    // A region that inherits its language's data reports U_USING_FALLBACK_WARNING, which passes;
    // the default warning means nothing matched the name.
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

std::string CanonicalName(std::string_view name) {
    // Accepts the underscore form too: "id_ID" comes out as the tag "id-ID".
    const icu::Locale locale = icu::Locale::createCanonical(std::string(name).c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = locale.toLanguageTag<std::string>(status);
    if (name.empty() || locale.isBogus() || U_FAILURE(status) || !HasLocaleData(locale)) {
        Log::Error("Culture: unknown culture '", name, "', using ", FALLBACK);
        return std::string(FALLBACK);
    }
    return tag;
}

std::string CheckedZone(std::string_view zone) {
    if (zone.empty()) return {};
    const std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(std::string(zone))));
    // ICU answers an unrecognised id with its unknown zone rather than null, hence the comparison.
    if (*tz != icu::TimeZone::getUnknown()) return std::string(zone);
    Log::Error("Culture: unknown time zone '", zone, "', using UTC");
    return "UTC";
}

Culture& CurrentStorage() {
    // SetCurrent assigns into this same object, so a reference obtained from Current() shows the
    // new culture afterwards.
    static Culture current = Culture::FromSystem();
    return current;
}

}  // namespace

Culture::Culture(std::string_view name, std::string_view timeZone)
    : name_(CanonicalName(name)), timeZone_(CheckedZone(timeZone)) {}

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(const Culture& culture) { CurrentStorage() = culture; }

Culture Culture::FromSystem() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides alone: an unknown LC_ALL gives en-US without LANG
        // being tried.
        if (value && *value) return FromPosixLocale(value);
    }
    return FromPosixLocale("");
}

Culture Culture::FromPosixLocale(std::string_view locale) {
    // "language_TERRITORY.codeset@modifier": the codeset and modifier say nothing of formats.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared after the codeset is cut off, so "C.UTF-8" counts as "C".
    if (locale.empty() || locale == "C" || locale == "POSIX") return Culture(FALLBACK);
    return Culture(locale);
}

}  // namespace ak
