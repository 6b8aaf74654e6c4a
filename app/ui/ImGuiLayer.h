#pragma once
// Dear ImGui on the window: its context, the SDL2 and OpenGL3 backends and the interface font.
// BeginFrame before drawing the interface, EndFrame to render it into the current framebuffer.

#include <SDL.h>

#include "app/ui/FontAtlas.h"

namespace ak {

class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, SDL_GLContext context);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();
    FontAtlas& fonts() { return fonts_; }

private:
    FontAtlas fonts_;
    bool deviceReady_ = false;
};

}  // namespace ak
