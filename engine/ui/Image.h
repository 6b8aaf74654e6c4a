#pragma once
// A picture drawn in its rectangle. A filled image shows only the fillAmount fraction of it,
// cut by fillMethod from fillOrigin: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
// radial 90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 and 360
// 0 bottom, 1 left, 2 top, 3 right. The fill amount always reads within 0..1, also when a
// scene file wrote a value outside.

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace ak {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    // The picture's name; the front end looks it up. Empty: a plain coloured rectangle.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    static void Describe(TypeInfo<Image>& t);

    float fillAmount() const;
    void SetFillAmount(float amount);
    void SetSprite(const std::string& name) { sprite = name; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace ak
