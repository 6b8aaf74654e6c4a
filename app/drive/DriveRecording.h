#pragma once
// A recorded drive: the settings it ran with (seed, step, scene, build) and, frame by frame,
// the player's inputs fed before the frame (in the input script's and InterfaceActions' words)
// and a hash of the game's state after it (StateHash). A text file:
//
//   # antarkota drive recording
//   seed 5489
//   step 0.0222222228
//   scene TestTown                (or: scene-file PATH)
//   build 1a2b3c4d5e6f
//   frame 0 9c1185a5c5e9fc54
//     key down E
//   frame 1 2bd7c3f8e1a0d4b6
//     key up E
//
// Frames are numbered from 0 without gaps; an input line belongs to the frame above it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ak {

struct DriveRecording {
    struct Frame {
        std::uint64_t hash = 0;
        std::vector<std::string> inputs;
    };

    std::uint32_t seed = 0;
    float step = 0.0f;
    std::string scene;
    std::string sceneFile;
    std::string build;
    std::vector<Frame> frames;

    // False, with a log line, when the file cannot be written.
    bool Write(const std::string& path) const;
    // Nothing, with a log line naming the file and line, when it cannot be read or is malformed.
    static std::optional<DriveRecording> Read(const std::string& path);
};

}  // namespace ak
