/*
 * Finds textures by name and keeps what it made, failures included, so a name is looked up and
 * reported once. Load fills an entry with either a bitmap or a vector picture, and Find and
 * NaturalSize depend on one of the two being there. For a vector picture, Find adds a raster per
 * pair of rounded sides the first time that pair is asked for.
 */
#include "app/render/TextureLibrary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/TextureAssets.h"
#include "engine/storage/ContentFolder.h"

namespace ak {

// 100 pixels give 128, 300.5 give 512 and 5 give 8. The negated test also sends NaN to the default
// of 256, and the upper limit is applied before the cast so that a huge float cannot overflow the
// int.
int TextureLibrary::RasterSide(float pixels) {
    constexpr int SMALLEST = 8, LARGEST = 2048;
    if (!(pixels > 0.0f)) return 256;
    const int wanted = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(LARGEST))));
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted))), SMALLEST, LARGEST);
}

// The returned reference stays good while other names are added, since std::map does not move its
// elements.
TextureLibrary::Entry& TextureLibrary::Load(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    Entry entry;
    if (source_ == Source::CodeDrawnFirst) {
        if (std::shared_ptr<const TextureImage> image = TextureAssets::Current().Find(name)) {
            entry.bitmap = std::make_unique<GlTexture>(*image, wrap_);
            return entries_.emplace(std::string(name), std::move(entry)).first->second;
        }
    }
    const std::string stem = ContentFolder::Path(folder_ + "/" + std::string(name));
    if (std::filesystem::exists(stem + ".svg")) {
        entry.vector = std::make_unique<SvgPicture>(stem + ".svg");
        if (!entry.vector->ok()) Log::Error("render: picture '", name, "' refused: ", entry.vector->error());
    } else {
        const std::string path = std::filesystem::exists(stem + ".png") ? stem + ".png" : stem + ".jpg";
        entry.bitmap = std::make_unique<GlTexture>(path, wrap_);
        if (!entry.bitmap->loaded()) Log::Info("render: no picture '", name, "' in content/", folder_, "; drawn plain");
    }
    return entries_.emplace(std::string(name), std::move(entry)).first->second;
}

const GlTexture* TextureLibrary::Find(std::string_view name, Vector2 pixels) {
    if (name.empty()) return nullptr;
    Entry& entry = Load(name);
    if (entry.bitmap) return entry.bitmap->loaded() ? entry.bitmap.get() : nullptr;
    if (!entry.vector->ok()) return nullptr;
    const Vector2 wanted = pixels.x > 0.0f && pixels.y > 0.0f ? pixels : Vector2(entry.vector->width(), entry.vector->height());
    const std::pair<int, int> size{RasterSide(wanted.x), RasterSide(wanted.y)};
    // A new size starts as a null slot. A raster that fails to load still fills it, so it is not
    // rendered again on later calls.
    auto& raster = entry.rasters[size];
    if (!raster) raster = std::make_unique<GlTexture>(entry.vector->Render(size.first, size.second), wrap_);
    return raster->loaded() ? raster.get() : nullptr;
}

Vector2 TextureLibrary::NaturalSize(std::string_view name) {
    if (name.empty()) return {};
    const Entry& entry = Load(name);
    if (entry.vector) return entry.vector->ok() ? Vector2(entry.vector->width(), entry.vector->height()) : Vector2{};
    return entry.bitmap->loaded() ? Vector2(static_cast<float>(entry.bitmap->width()), static_cast<float>(entry.bitmap->height())) : Vector2{};
}

}  // namespace ak
