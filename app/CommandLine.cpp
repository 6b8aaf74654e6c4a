/*
 * Turns argv into RunOptions, or says on stderr what was wrong and returns nothing. Parse walks
 * the arguments once from left to right, leaving numbers and screenshot paths to ArgumentCheck and
 * the sky's moment to SkyPreset; after the loop it refuses options that do not go together. The
 * usage text ends with the scene names found on disk, so printing it reads the content folder.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/ArgumentCheck.h"
#include "engine/storage/ContentFolder.h"
#include "game/world/SkyPreset.h"

namespace ak {
namespace {

// Prints the whole usage as well, unlike the refusals of a bad value, which leave it out.
bool Fail(const char* arg) {
    std::fprintf(stderr, "antarkota: unknown or incomplete argument '%s'\n", arg);
    CommandLine::PrintUsage(stderr);
    return false;
}

}  // namespace

void CommandLine::PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: antarkota [--headless | --desktop] [--scene NAME | --scene-file PATH] [--script PATH]\n"
                 "                 [--record PATH | --replay PATH] [--frames N] [--dt SECONDS] [--seed N]\n"
                 "                 [--screenshot-at SECONDS:PATH]... [--fullscreen] [--sky noon|dusk|night] [--storm]\n"
                 "  (neither)          the desktop game in a window when a display is available, else headless\n"
                 "  --headless         run without a window or sound device\n"
                 "  --desktop          run in a window, or fail when there is no display\n"
                 "  --scene NAME       load content/scenes/NAME.json (default: the first scene of the build, the agreement)\n"
                 "  --scene-file PATH  load the scene file at PATH\n"
                 "  --script PATH      drive by the timed and route entries of PATH (docs/scripted-drives.md)\n"
                 "  --record PATH      write the drive's inputs and state hashes, frame by frame, to PATH\n"
                 "  --replay PATH      play the drive recorded in PATH, with its seed, step and scene\n"
                 "  --frames N         run N frames (default: until the game quits or the window closes)\n"
                 "  --dt S             fixed frame time in seconds (default 1/45, in the window too)\n"
                 "  --seed N           seed of the random generator\n"
                 "  --screenshot-at S:PATH  write a PNG of the window at S simulated seconds (repeatable)\n"
                 "  --fullscreen       start in full screen\n"
                 "  --sky MOMENT       start the day-night cycle at noon, dusk or night\n"
                 "  --storm            choose high graphics (saved, as the options do) and start a storm\n"
                 "  --help, -h         this text\n");
    std::fprintf(out, "scenes:");
    for (const std::string& name : SceneNames()) std::fprintf(out, " %s", name.c_str());
    std::fprintf(out, "\n");
}

std::vector<std::string> CommandLine::SceneNames() {
    std::vector<std::string> names;
    std::error_code error;
    // Given an error_code, the iterator of a folder that cannot be opened equals the end, so the
    // list comes back empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Path("scenes"), error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no set order; sorting keeps the usage text steady.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<ScreenshotRequest> CommandLine::ParseScreenshot(const std::string& text) {
    const std::size_t colon = text.find(':');
    // "5:" is refused here for its missing path. ":a.png" gets past and is refused by Seconds,
    // which sees an empty text.
    if (colon == std::string::npos || colon + 1 >= text.size()) return std::nullopt;
    const std::optional<double> seconds = ArgumentCheck::Seconds(std::string_view(text).substr(0, colon), "--screenshot-at");
    if (!seconds || !ArgumentCheck::ScreenshotPath(text.substr(colon + 1))) return std::nullopt;
    return ScreenshotRequest{*seconds, text.substr(colon + 1)};
}

std::optional<RunOptions> CommandLine::Parse(int argc, const char* const* argv) {
    RunOptions o;
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A valued option in last place fails its branch's condition and falls to the final else.
        // The value itself is not looked at: "--script --storm" takes "--storm" as the path.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad argument after --help is still refused.
            o.help = true;
        } else if (arg == "--headless" || arg == "--desktop") {
            // The last one given wins.
            o.frontEnd = arg == "--headless" ? FrontEnd::Headless : FrontEnd::Desktop;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--storm") {
            o.storm = true;
        } else if (arg == "--sky" && hasValue && o.sky.empty()) {
            // ++i steps over the value, or the loop would read it as the next option. A second
            // --sky finds o.sky filled and ends in the final else.
            o.sky = argv[++i];
            if (!SkyPreset::IsMoment(o.sky)) {
                std::fprintf(stderr, "antarkota: --sky wants noon, dusk or night, got '%s'\n", o.sky.c_str());
                return std::nullopt;
            }
        } else if ((arg == "--frames" || arg == "--dt" || arg == "--seed") && hasValue) {
            const std::string_view text = argv[++i];
            // Stores the result and tests whether it holds a value, both in one condition. Given
            // twice, the later value replaces the earlier.
            if (arg == "--frames" && !(o.frames = ArgumentCheck::Frames(text))) return std::nullopt;
            if (arg == "--dt" && !(o.dt = ArgumentCheck::Dt(text))) return std::nullopt;
            if (arg == "--seed") {
                const std::optional<std::uint32_t> seed = ArgumentCheck::Seed(text);
                if (!seed) return std::nullopt;
                o.seed = *seed;
                // The seed has a default, so its value cannot tell whether the option was given:
                // "--seed 5489" equals the default and must still clash with --replay.
                seedGiven = true;
            }
        } else if ((arg == "--scene" || arg == "--scene-file") && hasValue && o.scene.empty() && o.sceneFile.empty()) {
            (arg == "--scene" ? o.scene : o.sceneFile) = argv[++i];
        } else if (arg == "--script" && hasValue && o.script.empty()) {
            // A second --script is refused, and so are --scene with --scene-file and --record with
            // --replay, as their conditions want both fields of the pair empty.
            o.script = argv[++i];
        } else if ((arg == "--record" || arg == "--replay") && hasValue && o.record.empty() && o.replay.empty()) {
            (arg == "--record" ? o.record : o.replay) = argv[++i];
        } else if (arg == "--screenshot-at" && hasValue) {
            const std::optional<ScreenshotRequest> shot = ParseScreenshot(argv[++i]);
            if (!shot) {
                // i has already moved on, so argv[i] is the value, not the option.
                std::fprintf(stderr, "antarkota: --screenshot-at wants SECONDS:PATH, got '%s'\n", argv[i]);
                return std::nullopt;
            }
            o.screenshots.push_back(*shot);
        } else {
            // Also reached by a known option that lacks its value or may not be repeated.
            Fail(argv[i]);
            return std::nullopt;
        }
    }
    // Tested after the loop, so it makes no difference whether --replay comes before or after the
    // others. dt and frames count as soon as they hold a value.
    const bool ownSettings = !o.script.empty() || !o.scene.empty() || !o.sceneFile.empty() || o.dt || o.frames || seedGiven ||
                             !o.sky.empty() || o.storm;
    if (!o.replay.empty() && ownSettings) {
        std::fprintf(stderr, "antarkota: --replay plays a recording with its own seed, step, scene and sky; it takes no --script, "
                             "--scene, --scene-file, --dt, --seed, --frames, --sky or --storm\n");
        return std::nullopt;
    }
    // Just an explicit --headless can be judged here: with neither front end named, the choice is
    // still Auto and the request passes.
    if (o.frontEnd == FrontEnd::Headless && !o.screenshots.empty()) {
        std::fprintf(stderr, "antarkota: --screenshot-at needs the window; a headless run draws nothing\n");
        return std::nullopt;
    }
    return o;
}

}  // namespace ak
