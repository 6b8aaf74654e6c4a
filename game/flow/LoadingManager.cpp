/*
 * Starts one additive load and follows it in a routine that repaints the bar and the label each
 * frame until the load is done. Because the load is additive, the screen's own scene stays loaded
 * and the routine can go on running.
 */
#include "game/flow/LoadingManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/savefile/SaveFile.h"

namespace ak {

void LoadingManager::Describe(TypeInfo<LoadingManager>& t) {
    t.Field("sceneName", &LoadingManager::sceneName)
        .Field("progressBar", &LoadingManager::progressBar)
        .Field("progressValue", &LoadingManager::progressValue);
}

bool LoadingManager::IsShowing() {
    const LoadingManager* screen = Instance.Get();
    return screen && screen->gameObject().activeInHierarchy();
}

void LoadingManager::Start() { StartRoutine(Load()); }

// The bar follows the load frame by frame rather than once at the request, so that it moves.
Routine LoadingManager::Load() {
    const std::shared_ptr<SceneOperation> op = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    // Only a screen that leads to the lobby clears this key, right after the request and before
    // the first wait.
    if (sceneName == HOME) SaveFile::Default().Delete(OBSOLETE_START_KEY);
    while (!op->IsDone()) {
        Show(op->Progress());
        co_await NextFrame();
    }
    // The loop ends without drawing the finished state, so the last value is shown here.
    Show(op->Progress());
}

void LoadingManager::Show(float progress) const {
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(progress);
    // A progress of 0.5 fills half the bar and reads 50.00.
    if (Text* label = progressValue.Get()) label->text = TextFormat::Number(progress * 100.0f, "N2");
}

}  // namespace ak
