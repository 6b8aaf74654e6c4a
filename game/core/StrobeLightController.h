#pragma once
// The light spots (decals) of a strobe bar, shown as the particles of a particle system among
// its children: the pattern animations call DisplayParticle and HideParticle for a side of the
// bar, and may recolour the spots. With n decals the left side is the first n/2 (rounded down),
// the right side the rest. Decal positions are in the particle system's space (it simulates in
// its own space, so the spots ride with the bus).
//
// The scene gives the decals as three parallel lists (positions, sizes, colours) and the
// gradient as colours with optional times; the scene format has no lists of records.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

namespace ak {

enum class eStrobeSide { ALL = 0, LEFT = 1, RIGHT = 2 };

struct ParticleDecalData {
    Vector3 position{0.0f};
    float size = 0.3f;
    Color color = Color::White();
};

class StrobeLightController : public Component {
public:
    Ref<ParticleSystem> strobeParticleSystem;
    std::vector<ParticleSystem::Particle> particles;  // one per decal
    int maxDecal = 6;
    std::vector<ParticleDecalData> decalData;
    Gradient colorGradient;

    // The scene's decals and gradient, read into decalData and colorGradient when created.
    std::vector<Vector3> decalPositions;
    std::vector<float> decalSizes;      // missing entries: 0.3
    std::vector<Color> decalColors;     // missing entries: white
    std::vector<Color> gradientColors;
    std::vector<float> gradientTimes;   // empty: the colours spread evenly

    static void Describe(TypeInfo<StrobeLightController>& t);

    // The side as eStrobeSide's number (the animation events pass it as an int).
    void DisplayParticle(int side);
    void HideParticle(int side);
    void HideAllParticle();
    void ChangeColor(const Color& c);
    void RandomColor();
    void UniformRandomColor();
    // Authoring aid: appends, from the last decal to the first, a copy with x negated.
    void Mirror();

protected:
    void OnCreate() override;

private:
    void ShowSystem(bool shown);
    Color GradientColor() const;
};

}  // namespace ak
