/*
 * Checks the axis-aligned world box that mesh, line and particle renderers report. Each case has a
 * function that sets up one object and returns its renderer; the loop then compares the centre and
 * size of its bounds() with the expected values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace ak {
namespace {

struct BoundsCase {
    const char* name;
    // Returns a reference to the component on the object. The lambdas spell out their return type
    // because a deduced one would drop the reference and try to copy the renderer.
    std::function<const Renderer&(GameObject&)> build;
    Vector3 center;
    Vector3 size;
};

TEST(RendererBounds, WorldBoxesOfRenderers) {
    const BoundsCase cases[] = {
        {"mesh moved, turned and scaled",
         [](GameObject& o) -> const Renderer& {
             o.AddComponent<MeshFilter>().mesh = Mesh::Box({4, 3, 10});
             o.transform().SetPosition({1, 2, 3});
             o.transform().SetRotation(Quat::Euler(0, 90, 0));
             // Scale applies before rotation, whatever the order of these calls: 4 x 3 x 10
             // becomes 8 x 3 x 10, and the quarter turn about Y swaps x and z to give 10 x 3 x 8.
             // Turning first would give 20 x 3 x 4.
             o.transform().SetLocalScale({2, 1, 1});
             return o.AddComponent<MeshRenderer>();
         },
         {1, 2, 3}, {10, 3, 8}},
        {"mesh turned 45 degrees",
         [](GameObject& o) -> const Renderer& {
             o.AddComponent<MeshFilter>().mesh = Mesh::Box({2, 2, 2});
             // The square's diagonal now lies along x and z: 2 * sqrt(2) = 2.8284.
             o.transform().SetRotation(Quat::Euler(0, 45, 0));
             return o.AddComponent<MeshRenderer>();
         },
         {0, 0, 0}, {2.8284f, 2, 2.8284f}},
        {"asset mesh off its centre",
         [](GameObject& o) -> const Renderer& {
             o.AddComponent<MeshFilter>().mesh = Mesh::Asset("Bumper-1", Bounds({0, 0.5f, 0}, {2, 1, 0.5f}));
             o.transform().SetPosition({0, 0, 5});
             return o.AddComponent<MeshRenderer>();
         },
         {0, 0.5f, 5}, {2, 1, 0.5f}},
        {"renderer without a mesh",
         [](GameObject& o) -> const Renderer& {
             // Without a mesh the box has no size but still sits at the object, not at the world
             // origin.
             o.transform().SetPosition({7, 0, 0});
             return o.AddComponent<MeshRenderer>();
         },
         {7, 0, 0}, {0, 0, 0}},
        {"line in local space, widened",
         [](GameObject& o) -> const Renderer& {
             auto& line = o.AddComponent<LineRenderer>();
             line.useWorldSpace = false;
             line.positions = {{0, 0, 0}, {0, 4, 0}};
             line.startWidth = 0.2f;
             // The box grows on every side by half the larger width, 0.5: y runs from -0.5 to 4.5,
             // and x and z become 1 wide. The object's position then moves it to z = 10.
             line.endWidth = 1.0f;
             o.transform().SetPosition({0, 0, 10});
             return line;
         },
         {0, 2, 10}, {1, 5, 1}},
        {"particles, widened by the largest",
         [](GameObject& o) -> const Renderer& {
             auto& ps = o.AddComponent<ParticleSystem>();
             ParticleSystem::Particle p;
             p.position = {-1, 0, 0};
             p.size = 0.5f;
             ParticleSystem::Particle q = p;
             q.position = {3, 0, 0};
             // Half the largest size, 1, is added around all the positions: x from -1 to 3 becomes
             // -2 to 4, so 6 wide around 1. Using each particle's own size would start at -1.25
             // instead.
             q.size = 2.0f;
             const ParticleSystem::Particle both[] = {p, q};
             ps.SetParticles(both);
             return ps;
         },
         {1, 0, 0}, {6, 2, 2}},
    };
    for (const BoundsCase& c : cases) {
        // A new Runtime for each case keeps the objects of one case out of the next.
        Runtime rt;
        const Bounds b = c.build(GameObject::Create(c.name)).bounds();
        EXPECT_TRUE(Vec3::Approximately(b.center(), c.center, 1e-3f)) << c.name;
        EXPECT_TRUE(Vec3::Approximately(b.size(), c.size, 1e-3f)) << c.name;
    }
}

}  // namespace
}  // namespace ak
