/*
 * Parses an SVG once, in the constructor, and rasterises it on demand into straight-alpha pixels.
 * The constructor ends either with a handle and a positive size or with no handle and an error
 * text, and Render relies on that split. Render draws on a temporary cairo surface, copies the
 * pixels out through Unpremultiply and then runs BleedEdges. That order matters: the copy leaves
 * invisible pixels black, and the bleeding averages colours that must already be straight.
 */
#include "app/render/SvgPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace ak {
namespace {

// Cairo's ARGB32 is premultiplied, native-endian 0xAARRGGBB; the interface blends straight alpha.
void Unpremultiply(const unsigned char* data, int stride, TextureImage& out) {
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t argb = 0;
            // Source rows are stepped by cairo's stride, which may exceed width * 4, while the
            // output is packed tightly. The memcpy reads a whole native-endian word, so the shifts
            // below work on either byte order.
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t v = (argb >> (16 - 8 * c)) & 0xFF;
                // Adding a / 2 rounds to the nearest value: v = 64 at a = 128 gives (16320 + 64) /
                // 128 = 128. Zero alpha gives black instead of a division by zero.
                p[c] = static_cast<std::uint8_t>(a ? (v * 255 + a / 2) / a : 0);
            }
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
}

// One pass of colour bleeding: each invisible pixel takes the mean colour of its visible
// neighbours (alpha stays 0). Enough for bilinear filtering and the first mipmap levels.
void BleedEdges(TextureImage& image) {
    const std::vector<std::uint8_t> source = image.rgba;
    const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4; };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (source[at(x, y) + 3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height || source[at(nx, ny) + 3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += source[at(nx, ny) + static_cast<std::size_t>(c)];
                    ++n;
                }
            }
            // With no visible neighbour, n is 0: the loop is skipped, nothing is divided and the
            // pixel stays as it was.
            for (int c = 0; n > 0 && c < 3; ++c) image.rgba[at(x, y) + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / n);
        }
    }
}

}  // namespace

SvgPicture::SvgPicture(const std::string& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        error_ = path + ": " + (error ? error->message : "cannot be read");
        if (error) g_error_free(error);
        return;
    }
    double w = 0.0, h = 0.0;
    // Render divides by both sides, so only positive sizes get through. The handle is released
    // here because handle_ is not set yet and the destructor would not see it.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0.0 || h <= 0.0) {
        error_ = path + ": the picture has no size in pixels (set its width and height)";
        g_object_unref(handle);
        return;
    }
    handle_ = handle;
    width_ = static_cast<float>(w);
    height_ = static_cast<float>(h);
}

SvgPicture::~SvgPicture() {
    if (handle_) g_object_unref(handle_);
}

TextureImage SvgPicture::Render(int width, int height) const {
    TextureImage image;
    if (!handle_ || width <= 0 || height <= 0) return image;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Stretch the declared size over the target so a picture fills its rectangle as a bitmap would.
    cairo_scale(cr, width / static_cast<double>(width_), height / static_cast<double>(height_));
    const RsvgRectangle viewport{0, 0, width_, height_};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    if (error) g_error_free(error);
    cairo_destroy(cr);
    // Cairo needs pending drawing flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image.width = width;
        image.height = height;
        image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        Unpremultiply(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), image);
        BleedEdges(image);
    }
    // The pixel data belongs to the surface, so it goes only after the copy above. A failed
    // drawing leaves the image empty.
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace ak
