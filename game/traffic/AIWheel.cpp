/*
 * Looks up its car once, then turns the wheel each frame unless the car is missing or held still.
 */
#include "game/traffic/AIWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/traffic/SimpleAI.h"

namespace ak {

void AIWheel::OnCreate() { ai = gameObject().GetComponentInParent<SimpleAI>(); }

void AIWheel::Update() {
    const SimpleAI* car = ai.Get();
    if (!car || !car->canMove) return;
    transform().Rotate(rotation * car->speed);
}

}  // namespace ak
