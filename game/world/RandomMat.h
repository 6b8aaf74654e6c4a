#pragma once
// Each time it is enabled, puts one material drawn at random from `mats` on every renderer of
// `rend` (a pooled car comes back in another colour). No materials: nothing changes.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ak {

class RandomMat : public Component {
public:
    std::vector<std::shared_ptr<Material>> mats;
    std::vector<Ref<Renderer>> rend;

    static void Describe(TypeInfo<RandomMat>& t) { t.Field("mats", &RandomMat::mats).Field("rend", &RandomMat::rend); }

protected:
    void OnEnable() override;
};

}  // namespace ak
