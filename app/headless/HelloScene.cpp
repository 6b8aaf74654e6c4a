/*
 * Logs a line from a call repeated each simulated second, counts it off, and at zero cancels the
 * repeat and asks to quit.
 */
#include "app/headless/HelloScene.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace ak {

void HelloLogger::Start() { InvokeRepeating("SayHello", 1.0f, 1.0f); }

void HelloLogger::SayHello() {
    Log::Info("hello");
    if (--remaining > 0) return;
    CancelInvoke("SayHello");
    Application::Quit();
}

void HelloScene::RegisterTypes() { TypeRegistry::Register<HelloLogger>(); }

}  // namespace ak
