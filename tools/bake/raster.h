#pragma once

#include <cairo.h>

#include <string>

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

// The file that goes into a bundle: WebP with straight alpha, since as PNG the art would be several times as large.
std::string Rasterise(const Picture& picture);

}  // namespace tolvaret::bake
