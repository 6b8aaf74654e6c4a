/*
 * Drives one audio source's volume from two inputs that both end in Mute: the saved flag, read
 * once in Start, and the HUD event, heard between OnEnable and OnDisable.
 */
#include "game/infra/AudioBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIManager.h"

namespace ak {

void AudioBehaviour::OnCreate() { audio = GetComponent<AudioSource>(); }

void AudioBehaviour::Start() { Mute(SaveStoreManager::Mute()); }

void AudioBehaviour::OnEnable() { UIManager::OnMute.Add(this, &AudioBehaviour::Mute); }

void AudioBehaviour::OnDisable() { UIManager::OnMute.Remove(this, &AudioBehaviour::Mute); }

void AudioBehaviour::Mute(bool b) {
    if (AudioSource* source = audio.Get()) source->SetVolume(b ? 0.0f : 1.0f);
}

}  // namespace ak
