/*
 * Turns one line of a route script into a RouteStep, or into nothing plus a message saying what
 * was expected. Parse trims the line, tries the fixed phrases first, and then goes by how the line
 * begins, handing the remainder to a helper for that form. The helpers rely on that dispatch: they
 * cut off the lead by its length without checking it again. The error text is written only on
 * failure, so it means something only when no step comes back.
 */
#include "app/drive/RouteStep.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ak {
namespace {

// The result is a view into the caller's text, not a copy. Blank input returns early because
// substr with npos as its start would throw.
std::string_view Trim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

struct Fixed {
    std::string_view words;
    RouteStep::Kind kind;
};

// These must match the whole trimmed line, case and inner blanks included.
constexpr std::array FIXED{
    Fixed{"start the engine", RouteStep::Kind::StartEngine},
    Fixed{"stop in the zone", RouteStep::Kind::StopInZone},
    Fixed{"open the door", RouteStep::Kind::OpenDoor},
    Fixed{"close the door", RouteStep::Kind::CloseDoor},
    Fixed{"wait until boarded", RouteStep::Kind::WaitBoarded},
    Fixed{"wait until alighted", RouteStep::Kind::WaitAlighted},
    Fixed{"quit", RouteStep::Kind::Quit},
};

// Everything after the lead is the name, so it may contain blanks: "drive to North Stop" gives
// "North Stop".
std::optional<RouteStep> Named(std::string_view line, std::string_view lead, RouteStep::Kind kind, std::string& error) {
    const std::string_view name = Trim(line.substr(lead.size()));
    if (name.empty()) {
        error = "expected an object's name or path after '" + std::string(Trim(lead)) + "'";
        return std::nullopt;
    }
    return RouteStep{kind, std::string(name), 0.0, std::string(line), 0.0f};
}

std::optional<RouteStep> Wait(std::string_view line, std::string& error) {
    // 5 is the length of "wait ". From "wait 2.5 seconds" the number is "2.5" and the unit
    // "seconds"; "wait 5" has an empty unit and is refused.
    std::string_view rest = Trim(line.substr(5));
    const std::size_t space = rest.find(' ');
    const std::string_view number = rest.substr(0, space);
    const std::string_view unit = space == std::string_view::npos ? std::string_view{} : Trim(rest.substr(space));
    double seconds = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    // The number must be used up to its end, so "5s" fails. from_chars also reads "inf" and "nan",
    // which isfinite keeps out.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) || seconds < 0.0 ||
        (unit != "seconds" && unit != "second")) {
        error = "expected 'wait <seconds> seconds' with a number of 0 or more, found '" + std::string(line) + "'";
        return std::nullopt;
    }
    return RouteStep{RouteStep::Kind::Wait, {}, seconds, std::string(line), 0.0f};
}

// The number that starts `text`, and the rest after one blank.
std::optional<float> Number(std::string_view text, std::string_view& rest) {
    // The text must come in trimmed: a leading blank would make the number empty and fail. `rest`
    // is set only on success.
    const std::size_t space = text.find(' ');
    const std::string_view number = text.substr(0, space);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    rest = space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space));
    return value;
}

// Negative values pass, as the slider's range isn't known here.
std::optional<RouteStep> Slide(std::string_view line, std::string& error) {
    std::string_view target;
    const std::optional<float> value = Number(Trim(line.substr(6)), target);
    if (!value || target.empty()) {
        error = "expected 'slide <value> <slider>', found '" + std::string(line) + "'";
        return std::nullopt;
    }
    return RouteStep{RouteStep::Kind::Slide, std::string(target), 0.0, std::string(line), *value};
}

std::optional<RouteStep> SetFuel(std::string_view line, std::string& error) {
    std::string_view unit;
    // 16 is the length of "set the fuel to ". The blank before the sign is required: in "50%" the
    // number would be "50%", which doesn't parse to its end.
    const std::optional<float> percent = Number(Trim(line.substr(16)), unit);
    if (!percent || *percent < 0.0f || unit != "%") {
        error = "expected 'set the fuel to <N> %' with a number of 0 or more, found '" + std::string(line) + "'";
        return std::nullopt;
    }
    return RouteStep{RouteStep::Kind::SetFuel, {}, 0.0, std::string(line), *percent};
}

}  // namespace

std::optional<RouteStep> RouteStep::Parse(std::string_view raw, std::string& error) {
    const std::string_view line = Trim(raw);
    for (const Fixed& f : FIXED) {
        if (line == f.words) return RouteStep{f.kind, {}, 0.0, std::string(line), 0.0f};
    }
    if (line.starts_with("drive to ")) return Named(line, "drive to ", Kind::DriveTo, error);
    if (line.starts_with("run the red light to ")) {
        std::optional<RouteStep> step = Named(line, "run the red light to ", Kind::DriveTo, error);
        // Running a red light is an ordinary drive with this flag set, not a kind of its own.
        if (step) step->throughStopLines = true;
        return step;
    }
    // This has to come before the plain "wait " form, which would take "until" for its number and
    // refuse the line. " is inactive" doesn't end with " is active", so the two endings can't be
    // confused.
    for (const bool active : {true, false}) {
        const std::string_view state = active ? " is active" : " is inactive";
        if (!line.starts_with("wait until ") || !line.ends_with(state)) continue;
        std::optional<RouteStep> step = Named(line.substr(0, line.size() - state.size()), "wait until ", Kind::WaitActive, error);
        if (step) {
            // Named saw the line without its ending, so the full entry is put back as the step's
            // text.
            step->text = line;
            step->active = active;
        }
        return step;
    }
    if (line.starts_with("press ")) return Named(line, "press ", Kind::Press, error);
    if (line.starts_with("wait ")) return Wait(line, error);
    if (line.starts_with("slide ")) return Slide(line, error);
    if (line.starts_with("set the fuel to ")) return SetFuel(line, error);
    error = "expected a route entry (start the engine, drive to <place>, run the red light to <place>, stop in the "
            "zone, open the door, close the door, wait until boarded, wait until alighted, wait <N> seconds, "
            "wait until <object> is active / inactive, press <object>, slide <value> <slider>, set the fuel to <N> %, quit) "
            "or a timed entry '<seconds> <action>', found '" + std::string(line) + "'";
    return std::nullopt;
}

}  // namespace ak
