#include "app/headless/HeadlessRunner.h"

#include "app/headless/ScratchDataFolder.h"
#include "app/headless/TripTranscript.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

int HeadlessRunner::Run(const std::function<bool(Runtime&)>& setup) {
    const int sink = Log::AddSink(Log::StderrSink());
    int code = 0;
    {
        std::optional<ScratchDataFolder> scratch;
        if (options_.drive.Scripted()) scratch.emplace();
        Runtime runtime(options_.seed);
        // No sound device here: the game's sounds are chosen and timed, and heard by nobody.
        AudioToolkit sound(AudioLibrary::LoadDefault().value_or(AudioLibrary{}), std::make_unique<SilentAudioBackend>());
        ScriptedDrive drive(options_.drive);
        if (!drive.Load() || !setup(runtime)) {
            code = 1;
        } else {
            TripTranscript transcript(stdout);
            drive.SetReporter([&transcript](const std::string& line) { transcript.Line(line); });
            const long limit = options_.frames.value_or(options_.safetyLimit);
            long frame = 0;
            while (frame < limit && !runtime.QuitRequested() && !drive.Stopped()) {
                drive.BeforeFrame(options_.dt);
                runtime.Tick(options_.dt);
                transcript.Frame();
                drive.AfterFrame();
                ++frame;
            }
            transcript.Finish();
            // Not a finished run: the game never quit, the drive did not stop, and no frame
            // count was asked for.
            const bool atSafetyLimit = !options_.frames && !runtime.QuitRequested() && !drive.Stopped();
            if (atSafetyLimit) Log::Error("headless run stopped at the safety limit of ", limit, " frames");
            code = drive.Finish();
            if (atSafetyLimit && code == 0) code = 1;
            runtime.NotifyQuit();
        }
    }
    Log::RemoveSink(sink);
    return code;
}

}  // namespace ak
