#pragma once
// Textures by name from one content folder (content/textures for materials, content/sprites
// for interface pictures): "<name>.png", else "<name>.jpg". A name without a file is drawn
// untextured; it is logged once.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/render/GlTexture.h"

namespace ak {

class TextureLibrary {
public:
    explicit TextureLibrary(std::string folder) : folder_(std::move(folder)) {}
    // Null for an empty name or one without a file.
    const GlTexture* Find(std::string_view name);

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures_;
};

}  // namespace ak
