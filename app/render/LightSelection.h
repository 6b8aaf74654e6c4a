#pragma once
// The lights of a frame as the shaders take them, and the choice of the few that light one
// draw: point and spot lights whose range reaches the draw's box, nearest first, at most
// MAX_PER_DRAW. The sun is the first enabled directional light with some intensity (a default
// one when the scene has none at all); every sun is dimmed by the sky's night blend, none is
// left by full night. Further directional lights are added unshadowed.

#include <cstddef>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace ak {

class Light;

struct LocalLight {
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 color{1.0f};  // times intensity
    float range = 10.0f;
    float cosCone = -2.0f;  // cosine of half the spot angle; below -1 for point lights
};

struct DirectionalLight {
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Vector3 color{1.0f};
};

struct FrameLights {
    static constexpr std::size_t MAX_PER_DRAW = 8;
    static constexpr std::size_t MAX_DIRECTIONAL = 4;

    std::vector<DirectionalLight> directional;  // [0] is the sun, which casts shadows
    std::vector<LocalLight> local;

    // `night`: the sky's "_Blend", 0 by day to 1 by night.
    void Gather(const std::vector<Light*>& lights, float night = 0.0f);
    // Indices into `local` of the lights for a draw covering `box`.
    void Nearest(const Bounds& box, std::vector<int>& out) const;
};

}  // namespace ak
