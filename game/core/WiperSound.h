#pragma once
// The wipers' sweeps, called by the wiper animation: heard only from the cabin view.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class WiperSound : public Component {
public:
    static void Describe(TypeInfo<WiperSound>& t);

    void WiperUp();
    void WiperDown();
};

}  // namespace ak
