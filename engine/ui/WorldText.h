#pragma once
// A text label placed in the 3-D world: drawn at its object's pose, facing along the object's
// forward axis, with fontSize in world units. It is a Text, so a lookup for a Text finds it.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace ak {

class WorldText : public Text {
public:
    WorldText() { fontSize = 1.0f; }

    static void Describe(TypeInfo<WorldText>& t) { t.Base<Text>(); }
};

}  // namespace ak
