#pragma once
// A scripted drive as a script file gives it: timed entries (InputScript, "<seconds> <action>"),
// each fed at its time on the drive's clock, and route entries (RouteStep, no time), carried out
// one after another by the route driver. The two run side by side; either may be empty.

#include <vector>

#include "app/drive/RouteStep.h"
#include "engine/input/InputScript.h"

namespace ak {

struct DriveScript {
    InputScript timed;
    std::vector<RouteStep> route;
};

}  // namespace ak
