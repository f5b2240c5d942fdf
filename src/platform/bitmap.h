// A picture's pixels in memory.
#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>

#include "platform/owned.h"

namespace tolvaret::platform {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Bitmap {
 public:
  static constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

  /// All clear.
  explicit Bitmap(glm::ivec2 size);
  /// Takes over a surface of any format.
  explicit Bitmap(SDL_Surface* surface);

  glm::ivec2 Size() const { return {_surface->w, _surface->h}; }
  /// Rows count from the top.
  std::span<Pixel> Row(int y) { return _Row(y); }
  std::span<const Pixel> Row(int y) const { return _Row(y); }
  SDL_Surface* Surface() const { return _surface.get(); }

  bool Opaque() const;
  /// The smallest box outside which all is clear; empty if all is.
  SDL_Rect Ink() const;
  Bitmap Cropped(const SDL_Rect& box) const;
  /// Multiplies the colours by the alpha. Only then can pixels be averaged without dark or coloured fringes.
  void Premultiply();
  Bitmap Unpremultiplied() const;
  /// Half the size each way, rounded up.
  Bitmap Halved() const;

 private:
  std::span<Pixel> _Row(int y) const;

  Owned<SDL_Surface, SDL_FreeSurface> _surface;
};

}  // namespace tolvaret::platform
