/*
 * Describes the tint once, for Image and Text to name as their base.
 */
#include "engine/ui/Graphic.h"

namespace ak {

void Graphic::Describe(TypeInfo<Graphic>& t) { t.Field("color", &Graphic::color); }

}  // namespace ak
