#pragma once
// The strobe light bar's pattern player: a pattern number goes to every pattern animator as
// "intVariation" (the animators' states flash the lights) and picks the lens colour. The garage
// previews patterns through the same call.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace ak {

class Animator;

class StroboController : public Component {
public:
    std::shared_ptr<Material> strobeListMat;
    std::vector<Ref<Animator>> stroboAnim;
    std::vector<Color> strobeListColor;  // one per pattern

    static void Describe(TypeInfo<StroboController>& t);

    // A negative pattern (none chosen) changes nothing.
    void SetVariation(int id);
};

}  // namespace ak
