#pragma once
// Textures by name: for materials, first the ones code drew at load (TextureAssets), then the
// files of one content folder (content/textures for materials, content/sprites for interface
// pictures): "<name>.png", else "<name>.jpg". A name without either is drawn untextured; it is
// logged once.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/render/GlTexture.h"

namespace ak {

class TextureLibrary {
public:
    enum class Source { FilesOnly, CodeDrawnFirst };

    explicit TextureLibrary(std::string folder, Source source = Source::FilesOnly)
        : folder_(std::move(folder)), source_(source) {}
    // Null for an empty name or one without a picture.
    const GlTexture* Find(std::string_view name);

private:
    std::unique_ptr<GlTexture> Load(std::string_view name) const;

    std::string folder_;
    Source source_;
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures_;
};

}  // namespace ak
