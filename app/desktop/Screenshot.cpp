/*
 * Copies the drawn back buffer into memory and saves it as a PNG; it needs the current OpenGL
 * context and must run before the swap.
 */
#include "app/desktop/Screenshot.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stb_image_write.h>
#include <vector>

#include "app/render/Gl.h"
#include "engine/core/Log.h"

namespace ak {

bool Screenshot::Write(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // Rows are packed without padding: at width 5 a row takes 15 bytes, while the default
    // alignment of 4 would step 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure here does not throw; the write below then fails and is logged.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // OpenGL's rows start at the bottom; PNG's at the top.
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3);
    // The flip setting is global to stb, so it is put back for other writers.
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        Log::Error("screenshot: cannot write ", path);
        return false;
    }
    Log::Info("screenshot: ", path);
    return true;
}

std::string Screenshot::TimestampedPath() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "screenshots/antarkota-%Y%m%d-%H%M%S.png", &local);
    return name;
}

}  // namespace ak
