#include "game/flow/SceneNavigation.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"

namespace ak {

// Asynchronous: the button's own scene goes while its click is still being handled.
void SceneNavigation::LoadScene(std::string name) { SceneManager::LoadSceneAsync(name, LoadSceneMode::Single); }

void SceneNavigation::Quit() { Application::Quit(); }

}  // namespace ak
