#pragma once
// One entry of a route script, the driver's own words (docs/scripted-drives.md):
//   start the engine          drive to <place>         stop in the zone
//   open the door             close the door           wait until boarded
//   wait until alighted       wait <N> seconds         press <interface object>
//   run the red light to <place>                       wait until <object> is active
//   quit
// A place or interface object is an object's name or its path (SceneObjects).

#include <optional>
#include <string>
#include <string_view>

namespace ak {

struct RouteStep {
    enum class Kind {
        StartEngine, DriveTo, StopInZone, OpenDoor, CloseDoor, WaitBoarded, WaitAlighted, Wait, WaitActive, Press, Quit
    };

    Kind kind = Kind::Quit;
    std::string target;    // DriveTo, WaitActive, Press
    bool throughStopLines = false;  // DriveTo: "run the red light to", which stops for no stop line
    double seconds = 0.0;  // Wait
    std::string text;      // as written, for messages

    // Nothing, with `error` naming what was expected, for a line that is no route entry.
    static std::optional<RouteStep> Parse(std::string_view line, std::string& error);
};

}  // namespace ak
