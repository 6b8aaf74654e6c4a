#include "app/render/LightSelection.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace ak {
namespace {

const Vector3 DEFAULT_SUN = glm::normalize(Vector3(0.35f, -1.0f, 0.45f));
constexpr float DEFAULT_SUN_LEVEL = 0.85f;

Vector3 Rgb(const Color& c, float scale) { return Vector3(c.r, c.g, c.b) * scale; }

float DistanceToBox(const Vector3& p, const Bounds& box) {
    return glm::length(glm::max(glm::abs(p - box.center()) - box.extents(), Vector3(0.0f)));
}

}  // namespace

void FrameLights::Gather(const std::vector<Light*>& lights, float night) {
    directional.clear();
    local.clear();
    bool anyDirectional = false;
    // Suns set as the sky turns to night, the scene's as the default one.
    const float day = 1.0f - std::clamp(night, 0.0f, 1.0f);
    for (const Light* l : lights) {
        if (l->type == LightType::Directional) {
            anyDirectional = true;
            if (l->intensity * day > 0.0f && directional.size() < MAX_DIRECTIONAL) {
                directional.push_back({l->transform().forward(), Rgb(l->color, l->intensity * day)});
            }
            continue;
        }
        if (l->intensity <= 0.0f || l->range <= 0.0f) continue;
        LocalLight out;
        out.position = l->transform().position();
        out.direction = l->transform().forward();
        out.color = Rgb(l->color, l->intensity);
        out.range = l->range;
        if (l->type == LightType::Spot) out.cosCone = std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
        local.push_back(out);
    }
    // A scene without any sun is lit by a default one so shapes read, fading as the sky turns to
    // night; a scene whose suns are all dark stays dark.
    const float level = DEFAULT_SUN_LEVEL * day;
    if (!anyDirectional && level > 0.0f) directional.push_back({DEFAULT_SUN, Vector3(level)});
}

void FrameLights::Nearest(const Bounds& box, std::vector<int>& out) const {
    out.clear();
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (DistanceToBox(local[i].position, box) < local[i].range) out.push_back(static_cast<int>(i));
    }
    const auto distance = [&](int i) { return DistanceToBox(local[static_cast<std::size_t>(i)].position, box); };
    const std::size_t keep = std::min(out.size(), MAX_PER_DRAW);
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(keep), out.end(),
                      [&](int a, int b) { return distance(a) < distance(b); });
    out.resize(keep);
}

}  // namespace ak
