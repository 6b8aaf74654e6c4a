#pragma once
// The synthesised clips as SDL2_mixer chunks, by clip name: made on first use (or all at once
// from the audio toolkit's items at start-up), each clip's length told to the runtime's audio
// sources so one-shot sources end on time.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

namespace ak {

class AudioLibrary;

class SoundBank {
public:
    void Preload(const AudioLibrary& library);
    // Null when the device is closed.
    Mix_Chunk* Get(std::string_view clip);
    float Seconds(std::string_view clip);

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct Sound {
        std::vector<Sint16> pcm;  // interleaved stereo; the chunk points into it
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        float seconds = 0.0f;
    };

    Sound& Make(std::string_view clip);

    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace ak
