/*
 * Measures the camera's distance on a repeating timer that runs between becoming visible and
 * becoming invisible, and passes the result to listeners and to obj.
 */
#include "game/road/CheckDistance.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "game/infra/Gizmos.h"

namespace ak {

void CheckDistance::Start() {
    if (cam.Get()) return;
    if (Camera* main = Camera::main()) cam = &main->gameObject();
}

void CheckDistance::OnBecameVisible() {
    // The timer's first call comes a full interval later, so this one brings the state up to date
    // at once.
    Check();
    InvokeRepeating("Check", CHECK_INTERVAL, CHECK_INTERVAL);
}

void CheckDistance::OnBecameInvisible() { CancelInvoke("Check"); }

void CheckDistance::Check() {
    const GameObject* camera = cam.Get();
    if (!camera) return;
    const bool near = glm::distance(transform().position(), camera->transform().position()) < threshold;
    if (near) {
        // Listeners are called on every check, not just when near changes to far or back.
        OnNear.Invoke();
    } else {
        OnFar.Invoke();
    }
    if (GameObject* o = obj.Get()) o->SetActive(near);
}

void CheckDistance::OnDrawGizmos() {
    if (showGizmos) Gizmos::DrawWireSphere(transform().position(), threshold, Color::Yellow());
}

}  // namespace ak
