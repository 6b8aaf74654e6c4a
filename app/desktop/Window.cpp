/*
 * Opens the window and its OpenGL context on construction and gives them back on destruction. Each
 * constructor step that fails logs and returns, leaving the later handles null; the context is
 * made last, so ok() tests that alone. The size queries and the full-screen switch hand window_ to
 * SDL as it is, so check ok() first.
 */
#include "app/desktop/Window.h"

#include "engine/core/Log.h"

namespace ak {

Window::Window(bool fullscreen, int width, int height) : fullscreen_(fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error("window: SDL video does not start: ", SDL_GetError());
        return;
    }
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Antarkota", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Log::Error("window: cannot open a window: ", SDL_GetError());
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error("window: no OpenGL 3.3 core context: ", SDL_GetError());
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The loop paces itself; vsync would tie the game to the display instead.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    // The context goes before the window it was made for; either is null when the constructor
    // returned early.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace ak
