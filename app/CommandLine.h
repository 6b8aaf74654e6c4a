#pragma once
// The executable's arguments. Both front ends take the same world and script options; the
// window-only ones (screenshots) are refused for headless runs because nothing is drawn there.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ak {

enum class FrontEnd { Auto, Headless, Desktop };

struct ScreenshotRequest {
    double seconds = 0.0;  // simulated time since the start
    std::string path;
};

struct RunOptions {
    // The step of both front ends unless --dt says otherwise: the game's own frame rate, so a
    // drive in the window is the same run as headless.
    static constexpr float DEFAULT_DT = 1.0f / 45.0f;

    FrontEnd frontEnd = FrontEnd::Auto;
    std::string scene;
    std::string sceneFile;
    std::string script;
    std::string record;  // --record PATH: write the drive's inputs frame by frame
    std::string replay;  // --replay PATH: play a recorded drive (its seed, step and scene)
    std::optional<long> frames;
    std::optional<float> dt;
    std::uint32_t seed = 5489u;
    std::vector<ScreenshotRequest> screenshots;
    bool fullscreen = false;
    std::string sky;     // --sky noon|dusk|night: the moment of the day-night cycle to start at
    bool storm = false;  // --storm: high quality and a storm clouding over from the start
    bool help = false;  // print the usage and stop

    float Step() const { return dt.value_or(DEFAULT_DT); }
};

class CommandLine {
public:
    // Writes what was wrong and the usage to stderr and returns nothing on a bad command line.
    static std::optional<RunOptions> Parse(int argc, const char* const* argv);
    static void PrintUsage(std::FILE* out);
    // The scenes --scene can load: the files of content/scenes, by name.
    static std::vector<std::string> SceneNames();

private:
    static std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text);
};

}  // namespace ak
