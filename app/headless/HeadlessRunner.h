#pragma once
// Runs the game without a window or sound device: steps the runtime with a fixed dt until the
// game asks to quit, the scripted drive stops or the frame limit is reached, with the log on
// stderr and the transcript of the drive (TripTranscript) on stdout. A script, a replay and the
// recorder (ScriptedDrive) act before and after each frame, and a scripted drive plays on a
// scratch data folder (ScratchDataFolder).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/drive/ScriptedDrive.h"

namespace ak {

class Runtime;

struct HeadlessOptions {
    float dt = RunOptions::DEFAULT_DT;
    std::uint32_t seed = 5489u;
    // Frames to run; without it, until quit is requested or the safety limit.
    std::optional<long> frames;
    long safetyLimit = 45L * 60 * 10;
    // The script, the recording to write, the recording to play (ScriptedDrive).
    DriveSetup drive;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options) : options_(options) {}
    // `setup` builds the world in the fresh runtime; returns the process exit code.
    int Run(const std::function<bool(Runtime&)>& setup);

private:
    HeadlessOptions options_;
};

}  // namespace ak
