#include "game/flow/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "packages/publisher/PublisherServices.h"

namespace ak {

// At creation, before any other component of the scene is enabled and may create objects.
void GameScene::OnCreate() {
    if (Scene* scene = gameObject().scene()) Runtime::Current().SetActiveScene(*scene);
    PublisherServices::ShowLoadingPanel(false);
    PublisherServices::ShowLogCanvas(false);
}

}  // namespace ak
