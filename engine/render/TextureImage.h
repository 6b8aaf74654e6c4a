#pragma once
// Pixels of a texture drawn by code at load: RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <vector>

namespace ak {

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace ak
