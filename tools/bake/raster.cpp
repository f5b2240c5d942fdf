#include "bake/raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tolvaret::bake {
namespace {

// The canvas is 720 units high; this makes the art sharp at 1080 lines.
constexpr double kPixelsPerUnit = 1.5;
// What every graphics card can hold as one texture.
constexpr int kMaxPixels = 4096;

struct Pixel {
  std::uint8_t r, g, b, a;
};

Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Gives clear pixels the colour of a visible one nearby. Left black, they would darken the edges of a scaled picture.
void BleedColours(std::vector<Pixel>& pixels, int width, int height) {
  std::vector<bool> coloured(pixels.size());
  std::vector<int> queue;
  for (int i = 0; i < std::ssize(pixels); ++i) {
    coloured[i] = pixels[i].a != 0;
    if (coloured[i]) queue.push_back(i);
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const auto spread = [&](int to) {
      if (coloured[to]) return;
      coloured[to] = true;
      pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
      queue.push_back(to);
    };
    if (from % width > 0) spread(from - 1);
    if (from % width < width - 1) spread(from + 1);
    if (from / width > 0) spread(from - width);
    if (from / width < height - 1) spread(from + width);
  }
}

int PixelsFor(const Picture& picture, double units) {
  const double pixels = std::max(1.0, std::round(units * picture.largest_scale * kPixelsPerUnit));
  if (pixels > kMaxPixels) throw picture.Error("is too large: lower its data-scale");
  return static_cast<int>(pixels);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pen(cairo_create(surface.get())) {
  const cairo_status_t status = cairo_status(pen.get());
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

void Draw(const Picture& picture, cairo_t* pen) {
  GError* failure = nullptr;
  const Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &failure));
  const RsvgRectangle viewport{0, 0, picture.width, picture.height};
  if (document && rsvg_handle_render_document(document.get(), pen, &viewport, &failure)) return;
  const Owned<GError, g_error_free> error(failure);
  throw picture.Error(error->message);
}

std::string EncodePng(const Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface.get();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Rows of 32-bit pixels have no padding.
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  std::transform(argb, argb + pixels.size(), pixels.begin(), Unpremultiplied);
  BleedColours(pixels, width, height);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

std::string Rasterise(const Picture& picture) {
  const int width = PixelsFor(picture, picture.width);
  const int height = PixelsFor(picture, picture.height);
  const Canvas canvas(width, height);
  cairo_scale(canvas.pen.get(), width / picture.width, height / picture.height);
  Draw(picture, canvas.pen.get());
  return EncodePng(canvas);
}

}  // namespace tolvaret::bake
