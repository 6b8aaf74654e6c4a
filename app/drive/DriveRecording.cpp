/*
 * Turns a drive recording into text and back. Write puts out the settings, then each frame with
 * its inputs indented below it; Read goes line by line and hands what is neither blank nor a
 * comment to ReadLine, which fills one shared recording. An input joins the last frame added, so
 * line order matters there. A missing seed or build keeps its default.
 */
#include "app/drive/DriveRecording.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ak {
namespace {

// The whole text must be the number: "12x" stops short of the end and fails, as does empty text.
// Base 16 takes bare digits, without 0x.
template <class N>
bool Number(std::string_view text, N& out, int base = 10) {
    const char* end = text.data() + text.size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<N>) {
        r = std::from_chars(text.data(), end, out);
    } else {
        r = std::from_chars(text.data(), end, out, base);
    }
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

// Reads one header or frame line into the recording; false with `error` when it is neither.
bool ReadLine(const std::string& line, DriveRecording& rec, std::string& error) {
    // Tested before the keys, so an input that reads "seed 1" stays an input. Only two spaces are
    // cut; further ones belong to it.
    if (line.starts_with("  ")) {
        if (rec.frames.empty()) return error = "an input before the first frame", false;
        rec.frames.back().inputs.push_back(line.substr(2));
        return true;
    }
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (key == "seed") return Number(value, rec.seed) || (error = "expected a seed 0 to 4294967295", false);
    if (key == "step") {
        // No longer than the runtime's largest step, which it would clamp to (as --dt).
        const bool fits = Number(value, rec.step) && std::isfinite(rec.step) && rec.step > 0.0f &&
                          rec.step <= TimeState{}.maximumDeltaTime;
        return fits || (error = "expected a step above 0 and at most the runtime's largest step", false);
    }
    if (key == "scene") return rec.scene = value, true;
    if (key == "scene-file") return rec.sceneFile = value, true;
    if (key == "build") return rec.build = value, true;
    if (key == "frame") {
        const std::size_t gap = value.find(' ');
        std::size_t index = 0;
        DriveRecording::Frame frame;
        if (gap == std::string::npos || !Number(std::string_view(value).substr(0, gap), index) ||
            !Number(std::string_view(value).substr(gap + 1), frame.hash, 16)) {
            return error = "expected 'frame <number> <hash in hex>'", false;
        }
        // After frames 0 and 1 only number 2 passes, so a gap, a repeat or a swap is refused.
        if (index != rec.frames.size()) return error = "expected frame " + std::to_string(rec.frames.size()), false;
        rec.frames.push_back(std::move(frame));
        return true;
    }
    error = "expected seed, step, scene, scene-file, build, frame or an indented input";
    return false;
}

}  // namespace

bool DriveRecording::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    char stepText[32];
    // Nine significant digits bring a float back to exactly the same value, so Read gets the step
    // that was written.
    std::snprintf(stepText, sizeof stepText, "%.9g", static_cast<double>(step));
    out << "# antarkota drive recording\nseed " << seed << "\nstep " << stepText << "\n";
    // With both set, the scene file wins and the scene's name is not written.
    out << (sceneFile.empty() ? "scene " + scene : "scene-file " + sceneFile) << "\nbuild " << build << "\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char hash[32];
        std::snprintf(hash, sizeof hash, "%016" PRIx64, frames[i].hash);
        out << "frame " << i << ' ' << hash << '\n';
        for (const std::string& input : frames[i].inputs) out << "  " << input << '\n';
    }
    // Buffered output can still fail on its way to the file, so flush before testing. A failed
    // open shows here too, since it leaves the stream failed.
    out.flush();
    if (out) return true;
    Log::Error("record: cannot write the recording to ", path);
    return false;
}

std::optional<DriveRecording> DriveRecording::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("replay: cannot open ", path);
        return std::nullopt;
    }
    DriveRecording rec;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Binary mode keeps the CR of a CRLF file, which would otherwise end up in names and fail
        // the numbers.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        std::string error;
        if (!ReadLine(line, rec, error)) {
            Log::Error(path, " line ", number, ": ", error);
            return std::nullopt;
        }
    }
    if (rec.step <= 0.0f || (rec.scene.empty() && rec.sceneFile.empty()) || rec.frames.empty()) {
        Log::Error(path, ": a recording needs its step, its scene and at least one frame");
        return std::nullopt;
    }
    return rec;
}

}  // namespace ak
