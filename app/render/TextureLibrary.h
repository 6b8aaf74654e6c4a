#pragma once
// Textures by name: for materials, first the ones code drew at load (TextureAssets), then the
// files of one content folder (content/textures for materials, content/sprites for interface
// pictures): "<name>.svg", else "<name>.png", else "<name>.jpg". A vector picture
// is parsed once and rasterised at the size it is drawn: each side at the next power of two at
// or above that side in window pixels (8 to 2048), one texture per such size, mipmapped for the
// sizes in between. A name without a file, or whose SVG cannot be parsed, is logged once (with
// the file's name) and found as null, so the caller draws its fallback.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/render/GlTexture.h"
#include "app/render/SvgPicture.h"
#include "engine/math/Vector.h"

namespace ak {

class TextureLibrary {
public:
    enum class Source { FilesOnly, CodeDrawnFirst };

    explicit TextureLibrary(std::string folder, TextureWrap wrap = TextureWrap::Repeat, Source source = Source::FilesOnly)
        : folder_(std::move(folder)), wrap_(wrap), source_(source) {}

    // Null for an empty name, one without a file or one whose file is broken. `pixels` is the
    // size drawn in window pixels; zero when not known (a vector picture is then made at its
    // declared size).
    const GlTexture* Find(std::string_view name, Vector2 pixels = {});
    // The picture's own size: an SVG's declared width and height, a bitmap's pixels; zero when
    // the name has no usable picture.
    Vector2 NaturalSize(std::string_view name);

    // The side a vector picture is rasterised at to be drawn `pixels` wide (or high).
    static int RasterSide(float pixels);

private:
    struct Entry {
        std::unique_ptr<GlTexture> bitmap;
        std::unique_ptr<SvgPicture> vector;
        std::map<std::pair<int, int>, std::unique_ptr<GlTexture>> rasters;
    };
    Entry& Load(std::string_view name);

    std::string folder_;
    TextureWrap wrap_;
    Source source_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace ak
