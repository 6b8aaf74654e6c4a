#pragma once
// The textures of one runtime that code drew at load, by name. The front end looks a material's
// texture name up here first and in content/textures only when it is not here. The code-drawn
// set of texture/CodeTextures.h is painted at the first Find or Add of a runtime.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureImage.h"

namespace ak {

class TextureAssets {
public:
    static TextureAssets& Current();

    // Null when no texture of that name was added.
    std::shared_ptr<const TextureImage> Find(std::string_view name) const;
    // Adds or replaces.
    void Add(std::string name, std::shared_ptr<const TextureImage> image);
    // Every name there is a texture of, in name order.
    std::vector<std::string> Names() const;

private:
    void PaintOnce() const;

    mutable std::map<std::string, std::shared_ptr<const TextureImage>, std::less<>> images_;
    mutable bool painted_ = false;
};

}  // namespace ak
