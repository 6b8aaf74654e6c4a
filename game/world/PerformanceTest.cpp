/*
 * Small manual actions that share no state except `camIndex`, which SetCamera advances.
 */
#include "game/world/PerformanceTest.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace ak {

void PerformanceTest::SetCamera() {
    if (camPos.empty()) return;
    // Steps before moving: with three positions and index 0, calls visit 1, 2, then 0. The index
    // advances even without a main camera.
    camIndex = (camIndex + 1) % static_cast<int>(camPos.size());
    if (Camera* cam = Camera::main()) cam->transform().SetPosition(camPos[static_cast<std::size_t>(camIndex)]);
}

void PerformanceTest::GotoScene(int i) { SceneManager::LoadScene(i); }

void PerformanceTest::ToggleObject(GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

}  // namespace ak
