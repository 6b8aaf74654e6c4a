/*
 * Runs the agreement screen as two forms, one shown at a time. Start turns the agreement on and
 * the splash off, whatever state the scene gave them; agreeing swaps them and schedules the change
 * of scene.
 */
#include "game/flow/StartUiManage.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/flow/ConstantData.h"

namespace ak {
namespace {

// A form that is not assigned is skipped, so the screen still runs with either one absent.
void Show(const Ref<GameObject>& form, bool shown) {
    if (GameObject* object = form.Get()) object->SetActive(shown);
}

}  // namespace

void StartUiManage::Describe(TypeInfo<StartUiManage>& t) {
    t.Field("AgreeForm", &StartUiManage::AgreeForm)
        .Field("SplashForm", &StartUiManage::SplashForm)
        .Field("AgreeContent", &StartUiManage::AgreeContent)
        .Operation("OnClickAgree", &StartUiManage::OnClickAgree)
        .Operation("OnClickRefuse", &StartUiManage::OnClickRefuse)
        .Operation("EnterGame", &StartUiManage::EnterGame);
}

void StartUiManage::Start() {
    if (Text* content = AgreeContent.Get()) content->text = ConstantData::AgreeString;
    Show(AgreeForm, true);
    Show(SplashForm, false);
}

void StartUiManage::OnClickAgree() {
    Show(AgreeForm, false);
    Show(SplashForm, true);
    // The method is named by a string, so the compiler will not notice if EnterGame is renamed and
    // this call is not.
    Invoke("EnterGame", SPLASH_SECONDS);
}

void StartUiManage::EnterGame() { SceneManager::LoadScene(NEXT_SCENE); }

}  // namespace ak
