#pragma once
// The game's SDL2 window with its OpenGL 3.3 core context: resizable, 1280×720 unless asked
// otherwise, full screen on request. Owns SDL's video, controller and event subsystems for its
// lifetime.

#include <SDL.h>

namespace ak {

class Window {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    explicit Window(bool fullscreen, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when SDL or the GL context could not be had (logged).
    bool ok() const { return context_ != nullptr; }
    SDL_Window* sdl() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // The drawable size in pixels.
    int width() const;
    int height() const;
    void ToggleFullscreen();
    void Swap() const { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace ak
