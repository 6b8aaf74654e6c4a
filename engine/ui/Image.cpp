#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace ak {

void Image::Describe(TypeInfo<Image>& t) {
    t.Base<Graphic>()
     .Field("sprite", &Image::sprite)
     .Field("type", &Image::type)
     .Field("fillMethod", &Image::fillMethod)
     .Field("fillOrigin", &Image::fillOrigin)
     .Field("fillClockwise", &Image::fillClockwise)
     .Field("fillAmount", &Image::fillAmount_)
     .Operation("SetFillAmount", &Image::SetFillAmount)
     .Operation("SetSprite", &Image::SetSprite);
}

// Clamped on read as well: the scene loader writes the field directly.
float Image::fillAmount() const { return Mathf::Clamp01(fillAmount_); }

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace ak
