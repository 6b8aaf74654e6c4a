#pragma once
// One entry of a route script, the driver's own words (docs/scripted-drives.md):
//   start the engine          drive to <place>         stop in the zone
//   open the door             close the door           wait until boarded
//   wait until alighted       wait <N> seconds         press <interface object>
//   slide <value> <slider>    set the fuel to <N> %    quit
//   run the red light to <place>    wait until <object> is active   wait until <object> is inactive
// "set the fuel to" is the one entry that is no player's input: it prepares a drive (a tank a
// third full for a refuelling drive) and is not part of a recording.
// A place or interface object is an object's name or its path (SceneObjects).

#include <optional>
#include <string>
#include <string_view>

namespace ak {

struct RouteStep {
    enum class Kind {
        StartEngine, DriveTo, StopInZone, OpenDoor, CloseDoor, WaitBoarded, WaitAlighted, Wait, WaitActive, Press, Slide,
        SetFuel, Quit
    };

    Kind kind = Kind::Quit;
    std::string target;    // DriveTo, WaitActive, Press, Slide
    double seconds = 0.0;  // Wait
    std::string text;      // as written, for messages
    float value = 0.0f;    // Slide: the slider's value; SetFuel: percent of the tank
    bool throughStopLines = false;  // DriveTo: "run the red light to", which stops for no stop line
    bool active = true;             // WaitActive: the state waited for

    // Nothing, with `error` naming what was expected, for a line that is no route entry.
    static std::optional<RouteStep> Parse(std::string_view line, std::string& error);
};

}  // namespace ak
