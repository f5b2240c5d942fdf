#pragma once

#include <cairo.h>

#include <string>

#include "bake/owned.h"
#include "bake/pictures.h"

// From SVG to pixels.
namespace tolvaret::bake {

struct Canvas {
  Canvas(int width, int height);

  Owned<cairo_surface_t, cairo_surface_destroy> surface;
  Owned<cairo_t, cairo_destroy> pen;
};

// Draws the picture at its native size, its top left corner at the pen's origin.
void Draw(const Picture& picture, cairo_t* pen);

// A PNG with straight alpha.
std::string EncodePng(const Canvas& canvas);

// The PNG that goes into a bundle.
std::string Rasterise(const Picture& picture);

}  // namespace tolvaret::bake
