#pragma once
// The indicator relay's tick and tock, called by the blinking animation of an indicator lamp.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SeinSound : public Component {
public:
    static void Describe(TypeInfo<SeinSound>& t);

    void Winker1();
    void Winker2();
};

}  // namespace ak
