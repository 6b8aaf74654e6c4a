// ak_textures OUT_DIR: paints the code-drawn textures of the content (liveries, rims, road,
// signs, ...) and writes each as OUT_DIR/<name>.png. Exit status 1 when a file cannot be written.

#include <cstdio>
#include <filesystem>
#include <string>

#include <stb_image_write.h>

#include "engine/core/Runtime.h"
#include "engine/render/TextureAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ak_textures OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    ak::Runtime runtime;
    const ak::TextureAssets& textures = ak::TextureAssets::Current();
    int failed = 0;
    for (const std::string& name : textures.Names()) {
        const auto image = textures.Find(name);
        const std::string path = (out / (name + ".png")).string();
        if (!stbi_write_png(path.c_str(), image->width, image->height, 4, image->rgba.data(), image->width * 4)) {
            std::fprintf(stderr, "ak_textures: cannot write %s\n", path.c_str());
            ++failed;
        }
    }
    std::printf("ak_textures: %zu textures in %s\n", textures.Names().size() - static_cast<std::size_t>(failed), out.c_str());
    return failed ? 1 : 0;
}
