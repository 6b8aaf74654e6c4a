#include "app/headless/HeadlessRunner.h"

#include "app/headless/ScratchDataFolder.h"
#include "app/headless/TripTranscript.h"
#include "app/script/ScriptFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

int HeadlessRunner::Run(const std::function<bool(Runtime&)>& setup) {
    const int sink = Log::AddSink(Log::StderrSink());
    int code = 0;
    {
        std::optional<ScratchDataFolder> scratch;
        if (!options_.script.empty()) scratch.emplace();
        Runtime runtime(options_.seed);
        // No sound device here: the game's sounds are chosen and timed, and heard by nobody.
        AudioToolkit sound(AudioLibrary::LoadDefault().value_or(AudioLibrary{}), std::make_unique<SilentAudioBackend>());
        std::optional<InputScript> script;
        if (!options_.script.empty()) script = ScriptFile::Load(options_.script);
        if ((!options_.script.empty() && !script) || !setup(runtime)) {
            code = 1;
        } else {
            TripTranscript transcript(stdout);
            const long limit = options_.frames.value_or(options_.safetyLimit);
            long frame = 0;
            while (frame < limit && !runtime.QuitRequested()) {
                if (script) script->Advance(Input::State(), options_.dt);
                runtime.Tick(options_.dt);
                transcript.Frame();
                ++frame;
            }
            transcript.Finish();
            // Not a finished run: the game never quit, and no frame count was asked for.
            if (!options_.frames && !runtime.QuitRequested()) {
                Log::Error("headless run stopped at the safety limit of ", limit, " frames");
                code = 1;
            }
            runtime.NotifyQuit();
        }
    }
    Log::RemoveSink(sink);
    return code;
}

}  // namespace ak
