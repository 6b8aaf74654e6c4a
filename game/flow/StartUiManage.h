#pragma once
// The agreement screen: shows the user agreement at every launch (acceptance is not stored);
// agreeing shows the splash and 3 s later opens the second scene of the build; refusing leaves
// the agreement on screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;
class Text;

class StartUiManage : public Component {
public:
    static constexpr float SPLASH_SECONDS = 3.0f;
    static constexpr int NEXT_SCENE = 1;  // build index

    Ref<GameObject> AgreeForm;
    Ref<GameObject> SplashForm;
    Ref<Text> AgreeContent;

    static void Describe(TypeInfo<StartUiManage>& t);

    void OnClickAgree();
    void OnClickRefuse() {}
    void EnterGame();

protected:
    void Start() override;
};

}  // namespace ak
