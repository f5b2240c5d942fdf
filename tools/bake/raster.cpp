#include "bake/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace tolvaret::bake {
namespace {

// The canvas is 720 units high; this makes the art sharp at 1080 lines.
constexpr double kPixelsPerUnit = 1.5;
// What every graphics card can hold as one texture.
constexpr int kMaxPixels = 4096;
constexpr int kMaxLosslessArea = 128 * 128;
// Out of 100. Lower, and the skies begin to show blocks.
constexpr float kLossyQuality = 96;
// Out of 100, with full colour resolution: closer to the drawing than the WebP above, for a third more bytes.
constexpr int kJpegQuality = 92;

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

std::string EncodeJpeg(const std::vector<Pixel>& pixels, int width, int height) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);  // which ends the bake with a message: only a lack of memory can fail
  jpeg_create_compress(&encoder);
  unsigned char* memory = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &memory, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = sizeof(Pixel);
  encoder.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kJpegQuality, TRUE);
  for (int i = 0; i < encoder.num_components; ++i) {
    encoder.comp_info[i].h_samp_factor = 1;
    encoder.comp_info[i].v_samp_factor = 1;
  }
  encoder.optimize_coding = TRUE;
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    // libjpeg takes rows that it does not change, but as pointers to non-const.
    auto* row = const_cast<JSAMPLE*>(reinterpret_cast<const JSAMPLE*>(&pixels[encoder.next_scanline * width]));
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string jpeg(reinterpret_cast<const char*>(memory), size);
  std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocated it
  return jpeg;
}

std::string EncodeWebp(const std::vector<Pixel>& pixels, int width, int height, bool lossless) {
  WebPConfig config;
  WebPPicture image;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&image)) throw std::runtime_error("libwebp has the wrong version");
  const platform::Owned<WebPPicture, WebPPictureFree> image_pixels(&image);
  config.lossless = lossless;
  if (!lossless) config.quality = kLossyQuality;
  config.use_sharp_yuv = true;
  config.exact = true;  // Keeps the colours of clear pixels.

  std::string webp;
  image.use_argb = true;
  image.width = width;
  image.height = height;
  image.custom_ptr = &webp;
  image.writer = [](const std::uint8_t* bytes, std::size_t size, const WebPPicture* written) {
    static_cast<std::string*>(written->custom_ptr)->append(reinterpret_cast<const char*>(bytes), size);
    return 1;
  };
  const auto* rgba = reinterpret_cast<const std::uint8_t*>(pixels.data());
  if (!WebPPictureImportRGBA(&image, rgba, width * static_cast<int>(sizeof(Pixel))) || !WebPEncode(&config, &image)) {
    throw std::runtime_error("libwebp failed with error " + std::to_string(image.error_code));
  }
  return webp;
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
  const platform::Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &failure));
  const RsvgRectangle viewport{0, 0, picture.width, picture.height};
  if (document && rsvg_handle_render_document(document.get(), pen, &viewport, &failure)) return;
  const platform::Owned<GError, g_error_free> error(failure);
  throw picture.Error(error->message);
}

Raster Rasterise(const Picture& picture) {
  const int width = PixelsFor(picture, picture.width);
  const int height = PixelsFor(picture, picture.height);
  const Canvas canvas(width, height);
  cairo_scale(canvas.pen.get(), width / picture.width, height / picture.height);
  Draw(picture, canvas.pen.get());

  cairo_surface_t* surface = canvas.surface.get();
  cairo_surface_flush(surface);
  // Rows of 32-bit pixels have no padding.
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  std::transform(argb, argb + pixels.size(), pixels.begin(), Unpremultiplied);

  // Stretching would magnify the loss in a nine-slice picture, and a small one has little to gain from it.
  const bool lossless = !picture.slice.empty() || width * height <= kMaxLosslessArea;
  const bool opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
  if (!lossless && opaque) return {EncodeJpeg(pixels, width, height), ".jpg"};
  BleedColours(pixels, width, height);
  return {EncodeWebp(pixels, width, height, lossless), ".webp"};
}

}  // namespace tolvaret::bake
