/*
 * Steps a fixed 0.1 s clock and checks how many particles a system holds, whether they repeat from
 * run to run and how long they last. At 10 a second each playing tick adds one particle, so the
 * expected counts follow from the number of ticks. Each test creates its Runtime before the
 * system.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace ak {
namespace {

// The object is inactive while its fields are filled in, so activation already finds playOnAwake,
// the rate and the lifetime set. 0.55 s falls midway between two ticks, so rounding of the age
// can't change a count.
ParticleSystem& MakeSystem(bool playOnAwake = true) {
    GameObject& o = GameObject::Create("rain");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.emissionRateOverTime = 10;
    ps.startLifetime = 0.55f;
    o.SetActive(true);
    return ps;
}

void Step(Runtime& rt, int frames) {
    for (int i = 0; i < frames; ++i) rt.Tick(0.1f);
}

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieOfAge) {
    Runtime rt;
    ParticleSystem& ps = MakeSystem();
    Step(rt, 3);
    EXPECT_EQ(ps.particleCount(), 3);
    Step(rt, 10);
    EXPECT_EQ(ps.particleCount(), 6);  // the last 0.55 s of particles, at 10 a second
    ps.Stop();
    Step(rt, 2);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 4);  // no new ones; the old ones live out their time
    Step(rt, 5);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, WaitsForPlayWithoutPlayOnAwake) {
    Runtime rt;
    ParticleSystem& ps = MakeSystem(false);
    Step(rt, 3);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    Step(rt, 2);
    EXPECT_EQ(ps.particleCount(), 2);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    std::vector<Vector3> velocities[2];
    for (auto& run : velocities) {
        Runtime rt;
        ParticleSystem& ps = MakeSystem();
        Step(rt, 4);
        for (const auto& p : ps.particles()) run.push_back(p.velocity);
    }
    ASSERT_EQ(velocities[0].size(), 4u);
    EXPECT_EQ(velocities[0], velocities[1]);
    // Two particles of one run must differ, or a constant velocity would pass the comparison of
    // the runs.
    EXPECT_NE(velocities[0][0], velocities[0][1]);
    EXPECT_NEAR(glm::length(velocities[0][0]), 5.0f, 1e-4f);
}

TEST(ParticleSystem, ParticlesSetByCodeStayUntilReplaced) {
    Runtime rt;
    ParticleSystem& ps = MakeSystem(false);
    // Three particles go in below and two remain, as the limit covers SetParticles as well.
    ps.maxParticles = 2;
    ParticleSystem::Particle decal;
    decal.position = {1, 2, 3};
    decal.color = Color::Red();
    const ParticleSystem::Particle decals[] = {decal, decal, decal};
    ps.SetParticles(decals);
    Step(rt, 100);
    ASSERT_EQ(ps.particleCount(), 2);
    EXPECT_EQ(ps.particles()[1].position, Vector3(1, 2, 3));
    EXPECT_EQ(ps.particles()[1].color, Color::Red());
}

}  // namespace
}  // namespace ak
