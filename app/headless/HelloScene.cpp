#include "app/headless/HelloScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak {

void HelloLogger::Start() { InvokeRepeating("SayHello", 1.0f, 1.0f); }

void HelloLogger::SayHello() {
    Log::Info("hello");
    if (--remaining > 0) return;
    CancelInvoke("SayHello");
    Application::Quit();
}

void HelloScene::RegisterTypes() { TypeRegistry::Register<HelloLogger>(); }

bool HelloScene::Build(Runtime& runtime) {
    (void)runtime;
    GameObject::Create("Hello").AddComponent<HelloLogger>();
    return true;
}

}  // namespace ak
