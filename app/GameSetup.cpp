/*
 * Fills the world at the start of a run: types are registered first, then the scene is loaded,
 * then the controls and the sky's start are added. A scene file goes before a scene name, and with
 * neither, scene 0 is loaded. If loading fails, nothing is added.
 */
#include "app/GameSetup.h"

#include "app/controls/BusControls.h"
#include "app/controls/DragGestures.h"
#include "app/headless/HelloScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"
#include "game/world/SkyPreset.h"

namespace ak {

bool GameSetup::operator()(Runtime&) const {
    HelloScene::RegisterTypes();
    RegisterGameTypes();
    const Scene* loaded = !sceneFile_.empty() ? SceneManager::LoadSceneFile(sceneFile_)
                          : scene_.empty()    ? SceneManager::LoadScene(0)
                                              : SceneManager::LoadScene(scene_);
    if (!loaded) return false;
    AddControls();
    AddSkyStart();
    return true;
}

void GameSetup::AddSkyStart() const {
    if (skyMoment_.empty() && !storm_) return;
    SkyPreset& preset = GameObject::Create("SkyStart").AddComponent<SkyPreset>();
    // With a storm but no moment, the preset keeps its own default moment.
    if (!skyMoment_.empty()) preset.moment = skyMoment_;
    preset.storm = storm_;
}

void GameSetup::AddControls() {
    GameObject& controls = GameObject::Create("PlayerControls");
    Runtime::Current().KeepAcrossLoads(controls);
    controls.AddComponent<BusControls>();
    controls.AddComponent<DragGestures>();
}

}  // namespace ak
