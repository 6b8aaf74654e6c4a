/*
 * Passes the game's quit and frame-rate calls to the current Runtime, which holds both settings;
 * nothing is stored here.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace ak {

void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::IsQuitRequested() { return Runtime::Current().QuitRequested(); }
int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Runtime::Current().SetTargetFrameRate(fps); }

}  // namespace ak
