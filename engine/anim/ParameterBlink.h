#pragma once
// Blinks one material slot of a renderer while a bool parameter of an animator is set (a
// crossing's warning lamps, a hazard light): the slot alternates between `materials[1]` (lit)
// and `materials[0]` (unlit), half a `period` each, shifted by `phase` (a fraction of the
// period, so two lamps at phases 0 and 0.5 take turns). While the parameter is clear the slot
// shows `materials[0]`. The animator is `animator` when set, else the nearest one up the
// hierarchy; the renderer is `renderer` when set, else the one on this object. A slot the
// renderer does not have is left alone. Scaled time.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ak {

class Animator;

class ParameterBlink : public Component {
public:
    Ref<Animator> animator;
    std::string parameter;
    Ref<Renderer> renderer;
    int slot = 0;
    std::vector<std::shared_ptr<Material>> materials;  // unlit, lit
    float period = 1.0f;
    float phase = 0.0f;

    static void Describe(TypeInfo<ParameterBlink>& t) {
        t.Field("animator", &ParameterBlink::animator)
            .Field("parameter", &ParameterBlink::parameter)
            .Field("renderer", &ParameterBlink::renderer)
            .Field("slot", &ParameterBlink::slot)
            .Field("materials", &ParameterBlink::materials)
            .Field("period", &ParameterBlink::period)
            .Field("phase", &ParameterBlink::phase);
    }

    // Whether the lit material shows now.
    bool Lit() const;

protected:
    void LateUpdate() override;
};

}  // namespace ak
