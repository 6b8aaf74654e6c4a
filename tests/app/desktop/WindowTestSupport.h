#pragma once
// Shared by the tests that run the game in a window (under Xvfb in CI).

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ak::test {

inline void PushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&e);
}

inline void PushClick(const SDL_Point& at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

// A point of an interface element in window coordinates (top-left origin), `across` of its width
// from the left, halfway up.
inline SDL_Point WindowPoint(const GameObject& object, float across = 0.5f) {
    const RectTransform& rect = *object.GetComponent<RectTransform>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    const Rect r = rect.CanvasRect();
    const Vector2 at = (r.min + r.size * Vector2(across, 0.5f)) * canvas->scaleFactor();
    return {static_cast<int>(at.x), static_cast<int>(canvas->screenSize().y - at.y)};
}

// Keeps the OpenGL driver libraries SDL loaded from being unloaded at shutdown, so that the
// leak checker can name their frames (lsan.supp suppresses them by name).
inline void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* driver : {"mesa", "_dri", "LLVM", "gallium", "GLX", "EGL"}) {
                if (name.find(driver) != std::string::npos) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// A PNG's RGB pixels, rows from the top; empty when it cannot be read.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    explicit Picture(const std::string& path) {
        int n = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &n, 3);
        if (!pixels) return;
        rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        stbi_image_free(pixels);
    }
    const unsigned char* At(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    }
    // Distinct colours of a coarse sample: an empty or one-colour frame has one or two.
    std::size_t Colours() const {
        std::set<int> colours;
        for (int y = 0; y < height; y += 8) {
            for (int x = 0; x < width; x += 8) {
                const unsigned char* p = At(x, y);
                colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            }
        }
        return colours.size();
    }
    // The mean colour of the square of side 2 * half round (x, y), clipped to the picture.
    std::array<float, 3> Mean(int x, int y, int half) const {
        std::array<float, 3> sum{};
        int n = 0;
        for (int j = std::max(0, y - half); j < std::min(height, y + half); ++j) {
            for (int i = std::max(0, x - half); i < std::min(width, x + half); ++i, ++n) {
                for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += At(i, j)[c];
            }
        }
        for (float& s : sum) s /= static_cast<float>(std::max(n, 1));
        return sum;
    }
};

}  // namespace ak::test
