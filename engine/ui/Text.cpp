/*
 * Registers the label's text, size and style fields, with Graphic named as the base.
 */
#include "engine/ui/Text.h"

namespace ak {

void Text::Describe(TypeInfo<Text>& t) {
    t.Base<Graphic>()
     .Field("text", &Text::text)
     .Field("fontSize", &Text::fontSize)
     .Field("richText", &Text::richText)
     .Field("alignment", &Text::alignment)
     .Operation("SetText", &Text::SetText);
}

}  // namespace ak
