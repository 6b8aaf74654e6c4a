#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace ak {
namespace {

// Rain: drops start anywhere in a box round the system and all fall the one way, in the space
// the system simulates in.
TEST(ParticleShape, DropsStartInTheBoxAndFallAlongTheDirection) {
    for (const auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        Runtime rt;
        GameObject& o = GameObject::Create("rain");
        o.SetActive(false);
        o.transform().SetPositionAndRotation({100, 10, 0}, Quat::Euler(0, 90, 0));
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.emissionRateOverTime = 1000;
        ps.startSpeed = 14;
        ps.shapeBox = {20, 2, 8};
        ps.direction = {0, -1, 0};
        ps.simulationSpace = space;
        o.SetActive(true);
        rt.Tick(0.1f);
        ASSERT_EQ(ps.particleCount(), 100);
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const ParticleSystem::Particle& p : ps.particles()) {
            const Vector3 at = ps.WorldPosition(p);
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minZ = std::min(minZ, at.z), maxZ = std::max(maxZ, at.z);
            EXPECT_NEAR(at.y, 10.0f, 1.0f + 1e-4f);
            EXPECT_TRUE(Vec3::Approximately(ps.WorldVelocity(p), {0, -14, 0}, 1e-3f));
        }
        // Turned a quarter about y: the box's 20 m run along the world's z, its 8 m along x.
        EXPECT_GT(maxZ - minZ, 15.0f);
        EXPECT_LE(maxZ - minZ, 20.0f + 1e-3f);
        EXPECT_GT(maxX - minX, 6.0f);
        EXPECT_LE(maxX - minX, 8.0f + 1e-3f);
        EXPECT_NEAR((minX + maxX) / 2, 100.0f, 1.0f);
    }
}

}  // namespace
}  // namespace ak
