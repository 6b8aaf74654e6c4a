#pragma once
// Base of the interface elements the front end draws (images and text): their tint colour.
// The drawn opacity is color.a times the opacity of the groups above (CanvasGroup::AlphaOf).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace ak {

class Graphic : public Component {
public:
    Color color = Color::White();

    static void Describe(TypeInfo<Graphic>& t);
};

}  // namespace ak
