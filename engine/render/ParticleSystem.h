#pragma once
// A simple particle system. While playing it emits `emissionRateOverTime` particles a second at
// its object's position (or at random points of the box `shapeBox` round it, in the object's
// space), each flying off in a random direction at `startSpeed` (or along `direction`, in the
// object's space, when that is not zero: rain falls one way); every particle
// moves and ages each frame, playing or not, and goes when its lifetime runs out. Particles are
// in world space, or in the object's own space with `simulationSpace` Local, so they travel with
// it (light decals on a moving bus). Code may read and replace the whole particle array.
// Directions come from the system's own generator, seeded by `randomSeed`, so the same run gives
// the same particles and particles never disturb the game's random sequence.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace ak {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float size = 1.0f;
        Color color = Color::White();
        // A particle set by code lives until it is replaced or cleared.
        float remainingLifetime = std::numeric_limits<float>::infinity();
        float startLifetime = std::numeric_limits<float>::infinity();
    };

    bool playOnAwake = true;  // serialized: play each time the system is enabled
    float emissionRateOverTime = 10.0f;  // serialized: particles per second
    float startLifetime = 5.0f;  // serialized: seconds
    float startSpeed = 5.0f;  // serialized
    float startSize = 1.0f;  // serialized
    Color startColor = Color::White();  // serialized
    int maxParticles = 1000;  // serialized
    std::uint32_t randomSeed = 0;  // serialized
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;  // serialized
    Vector3 shapeBox{0.0f};  // serialized: size of the emitting box; zero emits at the position
    Vector3 direction{0.0f};  // serialized: zero flies every way
    // serialized: drawn as a streak along its velocity, speed x lengthScale long (a falling
    // drop); 0 draws a square facing the camera.
    float lengthScale = 0.0f;

    void Play();
    // Emission stops; the particles there are live on.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is in the world, whichever space the system simulates in.
    Vector3 WorldPosition(const Particle& p) const;
    // Which way and how fast it flies in the world.
    Vector3 WorldVelocity(const Particle& p) const;
    // Replaces every particle (at most maxParticles of them).
    void SetParticles(std::span<const Particle> particles);

    // Every particle, widened by its size; only the object's position when there are none.
    Bounds bounds() const override;

    static void Describe(TypeInfo<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(float dt);
    Vector3 RandomDirection();
    Vector3 EmitPoint();
    Vector3 EmitVelocity();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float pendingEmission_ = 0.0f;
    RandomGenerator random_;
};

}  // namespace ak
