/*
 * Plays the sound sfxID on each click of the Button beside it, listening only while enabled.
 * Without a Button there is nothing to listen to.
 */
#include "game/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

void UIButton::OnCreate() { btn = GetComponent<Button>(); }

void UIButton::OnEnable() {
    if (Button* b = btn.Get()) b->onClick.AddListener(this, &UIButton::PlaySound);
}

void UIButton::OnDisable() {
    if (Button* b = btn.Get()) b->onClick.RemoveListener(this, &UIButton::PlaySound);
}

void UIButton::PlaySound() { AudioToolkit::Play(sfxID); }

}  // namespace ak
