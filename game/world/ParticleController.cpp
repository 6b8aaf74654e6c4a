/*
 * Caches the object's particle system at creation for subclasses to drive, and recycles itself on
 * Disable.
 */
#include "game/world/ParticleController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/infra/ObjectPool.h"

namespace ak {

void ParticleController::OnCreate() { particle = GetComponent<ParticleSystem>(); }

void ParticleController::Disable() { ObjectPool::Recycle(*this); }

}  // namespace ak
