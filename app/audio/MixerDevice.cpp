/*
 * Opens the audio device in one fixed format and falls back to SDL's dummy driver if that fails. A
 * failed TryOpen leaves the subsystem shut, so the driver hint set afterwards takes effect on the
 * second try. Channels are set up only once a device is open.
 */
#include "app/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

#include "engine/core/Log.h"

namespace ak {

bool MixerDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: the synthesised clips are made in exactly this format.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, CHANNELS, 1024, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

MixerDevice::MixerDevice() {
    open_ = TryOpen();
    if (!open_) {
        // Copied now because the second attempt may overwrite SDL's error text.
        const std::string why = SDL_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = TryOpen();
        silent_ = open_;
        if (open_) {
            Log::Info("sound: no sound device (", why, "); the game plays silent");
        } else {
            Log::Warning("sound: no sound device, not even SDL's dummy one (", SDL_GetError(), "); no sound");
        }
    }
    if (!open_) return;
    Mix_AllocateChannels(VOICES);
    // Reserved channels are skipped by Mix_PlayChannel(-1), leaving 32 - 8 = 24 for toolkit
    // voices.
    Mix_ReserveChannels(SOURCE_CHANNELS);
}

MixerDevice::~MixerDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace ak
