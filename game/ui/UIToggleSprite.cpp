/*
 * Steps a button's picture through a list of sprites, with presses and direct calls to Toggle
 * advancing the same index.
 */
#include "game/ui/UIToggleSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ak {

void UIToggleSprite::Describe(TypeInfo<UIToggleSprite>& t) {
    t.Field("sprites", &UIToggleSprite::sprites)
        .Field("index_", &UIToggleSprite::index_)
        .Field("canToggle", &UIToggleSprite::canToggle)
        .Operation("Toggle", &UIToggleSprite::Toggle);
}

void UIToggleSprite::OnCreate() {
    img = GetComponent<Image>();
    btn = GetComponent<Button>();
}

void UIToggleSprite::OnEnable() {
    if (Button* b = btn.Get()) b->onClick.AddListener(this, &UIToggleSprite::Pressed);
}

void UIToggleSprite::OnDisable() {
    if (Button* b = btn.Get()) b->onClick.RemoveAllListeners();
}

// canToggle holds back presses only; code that calls Toggle directly is not stopped by it.
void UIToggleSprite::Pressed() {
    if (canToggle) Toggle();
}

void UIToggleSprite::Toggle() {
    if (sprites.empty()) return;
    // With three sprites, index 2 moves to (2 + 1) % 3 = 0. The check above keeps the modulo from
    // dividing by zero.
    index_ = (index_ + 1) % static_cast<int>(sprites.size());
    if (Image* i = img.Get()) i->SetSprite(sprites[static_cast<std::size_t>(index_)]);
}

}  // namespace ak
