/*
 * Sends a chosen light pattern to the animators first and to the lens material second, so the two
 * can part ways when there are fewer colours than patterns.
 */
#include "game/core/StroboController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace ak {

void StroboController::Describe(TypeInfo<StroboController>& t) {
    t.Field("strobeListMat", &StroboController::strobeListMat)
        .Field("stroboAnim", &StroboController::stroboAnim)
        .Field("strobeListColor", &StroboController::strobeListColor)
        .Operation("SetVariation", &StroboController::SetVariation);
}

void StroboController::SetVariation(int id) {
    if (id < 0) return;
    for (const Ref<Animator>& ref : stroboAnim) {
        Animator* anim = ref.Get();
        if (!anim) continue;
        anim->SetInteger("intVariation", id);
        Log::Info("strobo: intVariation ", anim->GetInteger("intVariation"));
    }
    // With 3 colours, pattern 2 is the last that recolours the lens. Pattern 3 has already reached
    // the animators by now, and the lens keeps its former colour.
    if (id >= static_cast<int>(strobeListColor.size())) {
        Log::Warning("strobo: no lens colour for pattern ", id, " among ", strobeListColor.size());
        return;
    }
    if (strobeListMat) strobeListMat->SetColor(strobeListColor[static_cast<std::size_t>(id)]);
}

}  // namespace ak
