#pragma once
// A button that plays a sound item when pressed. The listener is added while the button is
// enabled and removed when it is disabled, so a press plays the sound once however often the
// button was shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Button;

class UIButton : public Component {
public:
    Ref<Button> btn;
    std::string sfxID;

    static void Describe(TypeInfo<UIButton>& t) { t.Field("sfxID", &UIButton::sfxID); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound();
};

}  // namespace ak
