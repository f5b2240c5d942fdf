#pragma once

#include <cairo.h>

#include <array>
#include <string>
#include <string_view>

#include "bake/pictures.h"
#include "platform/owned.h"

// From SVG to pixels.
namespace tolvaret::bake {

struct Canvas {
  Canvas(int width, int height);

  platform::Owned<cairo_surface_t, cairo_surface_destroy> surface;
  platform::Owned<cairo_t, cairo_destroy> pen;
};

// Draws the picture at its native size, its top left corner at the pen's origin.
void Draw(const Picture& picture, cairo_t* pen);

// The file that goes into a bundle. An opaque picture that may lose detail, a backdrop, is a JPEG, since that decodes
// in a third of the time and the first frame of a scene waits for it. Anything else is WebP with straight alpha, since
// as PNG the art would be several times as large.
struct Raster {
  std::string file;
  std::string_view extension;  // one of kRasterExtensions
};
inline constexpr std::array<std::string_view, 2> kRasterExtensions = {".webp", ".jpg"};

Raster Rasterise(const Picture& picture);

}  // namespace tolvaret::bake
