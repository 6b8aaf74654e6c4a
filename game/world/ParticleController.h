#pragma once
// A particle system that the object pool hands out: Disable gives it back (at once here; a
// subclass may fade it out first).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class ParticleSystem;

class ParticleController : public Component {
public:
    Ref<ParticleSystem> particle;  // the system on the same object, fetched when created

    static void Describe(TypeInfo<ParticleController>& t) {
        t.Operation("Disable", &ParticleController::Disable);
    }

    virtual void Disable();

protected:
    void OnCreate() override;
};

}  // namespace ak
