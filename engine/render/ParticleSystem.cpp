/*
 * Simulates particles and reports the box they cover. Each Update moves and ages the particles,
 * drops the expired ones and, while playing, lets Emit add new ones, whose start comes from
 * EmitPoint and EmitVelocity. Both draw on random_, which Play seeds, so a run repeats only when
 * the draws come in the same order. simulationSpace decides how stored positions and velocities
 * are read, and WorldPosition and WorldVelocity turn them into world values.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ak {

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Play on a running system keeps its random sequence; after Stop it starts the sequence again
    // from the seed.
    if (!playing_) random_.Seed(randomSeed);
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    // Drops the fraction of a particle still owed, so the next Play starts from nothing.
    pendingEmission_ = 0.0f;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // A negative maxParticles counts as 0; cast straight to an unsigned size it would become a
    // huge limit.
    const std::size_t count = std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    for (Particle& p : particles_) {
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    // Expired particles go before Emit runs, so their places under maxParticles are free again in
    // the same frame. New particles first move in the next Update.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (playing_) Emit(dt);
}

void ParticleSystem::Emit(float dt) {
    pendingEmission_ += std::max(emissionRateOverTime, 0.0f) * dt;
    // Whole particles are taken out and the fraction waits: at 10 a second and a dt of 0.25, 2.5
    // gives two now and carries 0.5.
    for (; pendingEmission_ >= 1.0f; pendingEmission_ -= 1.0f) {
        // The loop step still subtracts 1 here, so emission missed while full is lost and does not
        // burst out later.
        if (particleCount() >= maxParticles) continue;
        Particle p;
        p.position = EmitPoint();
        p.velocity = EmitVelocity();
        p.size = startSize;
        p.color = startColor;
        p.remainingLifetime = p.startLifetime = startLifetime;
        particles_.push_back(p);
    }
}

// Local particles live in the object's own space, so they take its points and directions as they are.
Vector3 ParticleSystem::EmitPoint() {
    const bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    if (shapeBox == Vec3::Zero) return local ? Vec3::Zero : transform().position();
    const Vector3 point(random_.Range(-0.5f, 0.5f) * shapeBox.x, random_.Range(-0.5f, 0.5f) * shapeBox.y,
                        random_.Range(-0.5f, 0.5f) * shapeBox.z);
    return local ? point : transform().TransformPoint(point);
}

Vector3 ParticleSystem::EmitVelocity() {
    if (direction == Vec3::Zero) return RandomDirection() * startSpeed;
    const bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    // Normalised after the transform, so the length of direction does not change the speed.
    return glm::normalize(local ? direction : transform().TransformDirection(direction)) * startSpeed;
}

Vector3 ParticleSystem::RandomDirection() {
    // A point in the unit ball, pushed out to its surface; the rare one near the centre is
    // drawn again so the directions stay even.
    for (;;) {
        const Vector3 v(random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f));
        const float length = glm::length(v);
        if (length > 1e-3f && length <= 1.0f) return v / length;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::Local ? transform().TransformPoint(p.position) : p.position;
}

Vector3 ParticleSystem::WorldVelocity(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::Local ? transform().TransformDirection(p.velocity) : p.velocity;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform().position(), Vec3::Zero);
    // Starts at a particle, as a box begun at the origin would stretch to reach it.
    Bounds box(WorldPosition(particles_.front()), Vec3::Zero);
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(WorldPosition(p));
        largest = std::max(largest, p.size);
    }
    box.Expand(largest);
    return box;
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& t) {
    t.Base<Renderer>()
     .Field("playOnAwake", &ParticleSystem::playOnAwake)
     .Field("emissionRateOverTime", &ParticleSystem::emissionRateOverTime)
     .Field("startLifetime", &ParticleSystem::startLifetime)
     .Field("startSpeed", &ParticleSystem::startSpeed)
     .Field("startSize", &ParticleSystem::startSize)
     .Field("startColor", &ParticleSystem::startColor)
     .Field("maxParticles", &ParticleSystem::maxParticles)
     .Field("randomSeed", &ParticleSystem::randomSeed)
     .Field("simulationSpace", &ParticleSystem::simulationSpace)
     .Field("shapeBox", &ParticleSystem::shapeBox)
     .Field("direction", &ParticleSystem::direction)
     .Field("lengthScale", &ParticleSystem::lengthScale)
     .Operation("Play", &ParticleSystem::Play)
     .Operation("Stop", &ParticleSystem::Stop)
     .Operation("Clear", &ParticleSystem::Clear);
}

}  // namespace ak
