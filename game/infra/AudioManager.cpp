/*
 * Claims the single lasting instance at creation and hands each sound name to AudioToolkit
 * unchanged.
 */
#include "game/infra/AudioManager.h"

#include "game/infra/PersistentInstance.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

void AudioManager::OnCreate() { ClaimPersistentInstance(*this, _Instance); }

void AudioManager::Play(const std::string& id) { AudioToolkit::Play(id); }

}  // namespace ak
