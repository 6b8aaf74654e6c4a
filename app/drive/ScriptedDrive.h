#pragma once
// What drives a run besides a live player, and what watches it, the same for both front ends:
// a script (its timed entries and its route entries, see DriveScript), a replay of a recorded
// drive, and the recorder. Around each frame the front end calls BeforeFrame (after feeding
// the player's own input, which the recorder hears too) and AfterFrame.
//
// Exit codes of a run: 0; 1 when the script or recording cannot be read (Load); 3 when a route
// entry failed (the run stops at once); 4 when a replay left the recorded drive, at the frame
// it names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/drive/DriveRecording.h"
#include "app/drive/RouteDriver.h"
#include "engine/input/InputScript.h"

namespace ak {

struct DriveSetup {
    std::string script;
    std::string record;  // path to write the recording to
    std::string replay;  // path of a recording to play
    // What a recording notes of the run.
    std::uint32_t seed = 0;
    float step = 0.0f;
    std::string scene;
    std::string sceneFile;

    // Whether a script, a recording or a replay takes part: then the drive plays on a scratch
    // data folder, so that it starts from a fresh save every time.
    bool Scripted() const { return !script.empty() || !record.empty() || !replay.empty(); }
};

class ScriptedDrive {
public:
    static constexpr int DRIVE_FAILED = 3;
    static constexpr int REPLAY_DIVERGED = 4;

    // Made once the run's runtime exists, and gone before it.
    explicit ScriptedDrive(DriveSetup setup);
    ~ScriptedDrive();
    ScriptedDrive(const ScriptedDrive&) = delete;
    ScriptedDrive& operator=(const ScriptedDrive&) = delete;

    // Reads the script or the recording; false, with the reader's message, when it is bad.
    bool Load();
    // Where route and replay notes go (the transcript).
    void SetReporter(RouteDriver::Reporter say);

    void BeforeFrame(float dt);
    void AfterFrame();
    // A route entry failed: the run ends after this frame.
    bool Stopped() const { return route_ && route_->failed(); }
    // The recording is written; the run's exit code.
    int Finish();

    // A replay's seed, step and scene, read from its file ahead of the run; nothing, with a log
    // line, when it cannot be read.
    static std::optional<DriveRecording> Settings(const std::string& replay) { return DriveRecording::Read(replay); }

private:
    void Note(const std::string& text);
    void Feed(const std::string& entry);

    DriveSetup setup_;
    std::optional<InputScript> timed_;
    std::optional<RouteDriver> route_;
    std::optional<DriveRecording> replay_;
    std::optional<DriveRecording> record_;
    DriveRecording::Frame pending_;
    RouteDriver::Reporter say_;
    std::size_t frame_ = 0;
    std::optional<std::size_t> divergedAt_;
};

}  // namespace ak
