#pragma once
// A text label in its rectangle. The text is kept exactly as written, rich-text tags such as
// "<color=red>400</color>" included; with richText the front end reads the tags as styling,
// without it it shows them as typed.

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace ak {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    // Line height in canvas units (world units for a WorldText).
    float fontSize = 14.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;

    static void Describe(TypeInfo<Text>& t);

    void SetText(const std::string& value) { text = value; }
};

}  // namespace ak
