#pragma once
// Runs the game without a window or sound device: steps the runtime with a fixed dt until the
// game asks to quit or the frame limit is reached, with the log on stderr and the transcript of
// the drive (TripTranscript) on stdout. An input script, if given, feeds its timed inputs before
// each frame, and the scripted drive plays on a scratch data folder (ScratchDataFolder).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ak {

class Runtime;

struct HeadlessOptions {
    float dt = 1.0f / 45.0f;
    std::uint32_t seed = 5489u;
    // Frames to run; without it, until quit is requested or the safety limit.
    std::optional<long> frames;
    long safetyLimit = 45L * 60 * 10;
    // An input script file (see ScriptFile); empty for none.
    std::string script;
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
