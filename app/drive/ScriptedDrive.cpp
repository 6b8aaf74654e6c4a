/*
 * Feeds each frame's input from a script, a recorded drive or both, and records or checks a hash
 * of the state that results. Load builds the parts the setup asks for, and the other methods skip
 * a part that is empty. BeforeFrame and AfterFrame must run as a pair around each tick, because
 * frame_ names the same recorded frame in both and moves on only at the end of AfterFrame. Inputs
 * and notes gather in pending_ until AfterFrame closes them with the hash. Finish comes last and
 * turns the outcome into an exit code.
 */
#include "app/drive/ScriptedDrive.h"

#include <cinttypes>
#include <cstdio>

#include "app/BuildId.h"
#include "app/script/ScriptFile.h"
#include "app/ui/InterfaceActions.h"
#include "app/drive/StateHash.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace ak {
namespace {

constexpr std::string_view NOTE = "note ";

std::string Hex(std::uint64_t v) {
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

}  // namespace

ScriptedDrive::ScriptedDrive(DriveSetup setup) : setup_(std::move(setup)) {}

ScriptedDrive::~ScriptedDrive() {
    // The listeners capture this, so they must not outlive the object; without a recorder none
    // were set.
    if (!record_) return;
    Input::State().SetFeedListener({});
    InterfaceActions::SetListener({});
}

bool ScriptedDrive::Load() {
    if (!setup_.script.empty()) {
        std::optional<DriveScript> script = ScriptFile::Load(setup_.script);
        if (!script) return false;
        timed_ = std::move(script->timed);
        if (!script->route.empty()) route_.emplace(std::move(script->route));
        if (route_) route_->SetReporter([this](const std::string& line) { Note(line); });
    }
    if (!setup_.replay.empty()) {
        replay_ = DriveRecording::Read(setup_.replay);
        if (!replay_) return false;
        if (replay_->build != AK_BUILD_ID) {
            Log::Info("replay: recorded by build ", replay_->build, ", played by build ", AK_BUILD_ID);
        }
    }
    if (!setup_.record.empty()) {
        record_.emplace();
        record_->seed = setup_.seed;
        record_->step = setup_.step;
        record_->scene = setup_.scene;
        record_->sceneFile = setup_.sceneFile;
        record_->build = AK_BUILD_ID;
        Input::State().SetFeedListener([this](const std::string& entry) { pending_.inputs.push_back(entry); });
        InterfaceActions::SetListener([this](const std::string& entry) { pending_.inputs.push_back(entry); });
    }
    return true;
}

void ScriptedDrive::SetReporter(RouteDriver::Reporter say) { say_ = std::move(say); }

// A line for the transcript, kept in the recording so that a replay prints it at the same frame.
void ScriptedDrive::Note(const std::string& text) {
    if (record_) pending_.inputs.push_back(std::string(NOTE) + text);
    if (say_) say_(text);
}

void ScriptedDrive::BeforeFrame(float dt) {
    InputState& input = Input::State();
    if (timed_) timed_->Advance(input, dt);
    if (route_) route_->Advance(input, dt);
    if (!replay_ || frame_ >= replay_->frames.size()) return;
    for (const std::string& entry : replay_->frames[frame_].inputs) Feed(entry);
    // Asked for ahead of the last recorded frame's tick; the headless loop tests for quitting only
    // between frames, so that frame still runs and is hashed.
    if (frame_ + 1 == replay_->frames.size()) Application::Quit();
}

void ScriptedDrive::Feed(const std::string& entry) {
    std::string error;
    if (entry.starts_with(NOTE)) {
        // Goes through Note rather than say_, so that a replay which is itself being recorded
        // keeps its notes.
        Note(entry.substr(NOTE.size()));
    } else if (InterfaceActions::IsEntry(entry)) {
        InterfaceActions::Apply(entry, error);
    } else if (const InputScript::Feed feed = InputScript::ParseAction(entry, error)) {
        feed(Input::State());
    }
    if (!error.empty()) Log::Error("replay: frame ", frame_, ": '", entry, "': ", error);
}

void ScriptedDrive::AfterFrame() {
    const bool watching = record_ || replay_;
    const std::uint64_t hash = watching ? StateHash::Now() : 0;
    if (record_) {
        pending_.hash = hash;
        record_->frames.push_back(std::move(pending_));
        // A moved-from frame has no guaranteed contents, so the next one starts from a fresh
        // value.
        pending_ = {};
    }
    // Only the first mismatch is reported, since a drive that has left its course tends to differ
    // from then on.
    if (replay_ && frame_ < replay_->frames.size() && !divergedAt_ && replay_->frames[frame_].hash != hash) {
        divergedAt_ = frame_;
        Log::Error("replay: diverged at frame ", frame_, ": the state hashes ", Hex(hash), ", the recording ",
                   Hex(replay_->frames[frame_].hash));
    }
    ++frame_;
}

int ScriptedDrive::Finish() {
    int code = 0;
    if (route_ && route_->failed()) {
        Log::Error("route: ", route_->failure());
        code = DRIVE_FAILED;
    }
    // A failed route keeps its 3 even when the recording cannot be written; a diverged replay
    // below overrides either code with 4.
    if (record_ && !record_->Write(setup_.record)) code = code ? code : 1;
    if (replay_) {
        // frame_ counts completed frames: a run that ends after 80 of 100 matching frames is
        // marked as diverged at frame 80.
        if (frame_ < replay_->frames.size() && !divergedAt_) {
            divergedAt_ = frame_;
            Log::Error("replay: the run ended at frame ", frame_, ", the recording goes on to frame ", replay_->frames.size());
        }
        if (divergedAt_) return REPLAY_DIVERGED;
        Log::Info("replay: all ", replay_->frames.size(), " frames match the recording");
    }
    return code;
}

}  // namespace ak
