#pragma once
// A button that cycles through pictures: each press shows the next one, wrapping to the first.
// Code may cycle it too (Toggle), as the strobe light does when it is switched from code.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Button;
class Image;

class UIToggleSprite : public Component {
public:
    Ref<Image> img;
    Ref<Button> btn;
    std::vector<std::string> sprites;
    int index_ = 0;
    bool canToggle = true;

    static void Describe(TypeInfo<UIToggleSprite>& t);

    void Toggle();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();
};

}  // namespace ak
