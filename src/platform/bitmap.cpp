/*
 * Holds a picture as an SDL surface in one fixed pixel format and measures, cuts, shrinks and
 * converts it. The constructors bring each surface into that format, so the rest can treat its
 * memory as rows of Pixel. Premultiply changes the picture in place, while Cropped, Halved and
 * Unpremultiplied build new ones. To shrink a picture with clear parts, premultiply it first,
 * halve it, then undo the multiplication.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <new>

namespace tolvaret::platform {
namespace {

constexpr int kFull = 255;

// Each lane starts at 2, which rounds the division by four: 10, 11, 11 and 12 give 46, and 46 >> 2
// is 11. A lane reaches at most 4 * 255 + 2 = 1022, so it never spills into its neighbour.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
  // Two channels at a time, each in sixteen bits of its own.
  constexpr std::uint32_t kLanes = 0x00FF00FF, kHalves = 0x00020002;
  std::uint32_t even = kHalves, odd = kHalves;
  for (const Pixel pixel : {a, b, c, d}) {
    even += std::bit_cast<std::uint32_t>(pixel) & kLanes;
    odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & kLanes;
  }
  // The shift moves the upper lane's lowest bits into the lower lane, and the mask removes them.
  return std::bit_cast<Pixel>((even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8);
}

// Half the denominator rounds to the nearest: 100 at 128/255 gives 50, and 50 at 255/128 gives 100
// again. The cap matters when the numerator is the larger. The denominator must not be zero.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
  const auto scale = [&](int channel) {
    return static_cast<std::uint8_t>(std::min(kFull, (channel * numerator + denominator / 2) / denominator));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size) : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, kFormat)) {}

// Owns the surface from the start, so it is freed even if this throws. A null surface, or a
// conversion that fails, ends in bad_alloc.
Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface) {
  if (surface && surface->format->format != kFormat) _surface.reset(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
  if (!_surface) throw std::bad_alloc();
}

std::span<Pixel> Bitmap::_Row(int y) const {
  // A row in memory may be longer than the picture is wide, so steps go by the pitch, which counts
  // bytes.
  auto* first = static_cast<Pixel*>(_surface->pixels) + y * (_surface->pitch / sizeof(Pixel));
  return {first, first + _surface->w};
}

bool Bitmap::Opaque() const {
  for (int y = 0; y < Size().y; ++y) {
    if (std::ranges::any_of(Row(y), [](Pixel pixel) { return pixel.a != kFull; })) return false;
  }
  return true;
}

// The maximum lies one past the last inked pixel: a single one at (3, 5) gives the box {3, 5, 1,
// 1}. It stays 0 only if no pixel has any alpha.
SDL_Rect Bitmap::Ink() const {
  glm::ivec2 min = Size(), max{};
  for (int y = 0; y < Size().y; ++y) {
    const std::span<const Pixel> row = Row(y);
    for (int x = 0; x < Size().x; ++x) {
      if (row[x].a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  return max.x == 0 ? SDL_Rect{} : SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

// The box must lie within the picture, as neither the row nor subspan checks it.
Bitmap Bitmap::Cropped(const SDL_Rect& box) const {
  Bitmap part({box.w, box.h});
  for (int y = 0; y < box.h; ++y) std::ranges::copy(Row(box.y + y).subspan(box.x, box.w), part.Row(y).begin());
  return part;
}

void Bitmap::Premultiply() {
  for (int y = 0; y < Size().y; ++y) {
    for (Pixel& pixel : Row(y)) {
      if (pixel.a != kFull) pixel = Scaled(pixel, pixel.a, kFull);
    }
  }
}

Bitmap Bitmap::Unpremultiplied() const {
  Bitmap straight(Size());
  for (int y = 0; y < Size().y; ++y) {
    // Clear pixels are passed through, since their alpha of 0 would be the divisor.
    std::ranges::transform(Row(y), straight.Row(y).begin(),
                           [](Pixel pixel) { return pixel.a == 0 ? pixel : Scaled(pixel, kFull, pixel.a); });
  }
  return straight;
}

// An odd edge is averaged with itself. A width of 5 gives 3, and the last column reads column 4
// twice.
Bitmap Bitmap::Halved() const {
  const glm::ivec2 last = Size() - 1;
  Bitmap half((Size() + 1) / 2);
  for (int y = 0; y < half.Size().y; ++y) {
    const std::span<const Pixel> upper = Row(2 * y), lower = Row(std::min(2 * y + 1, last.y));
    const std::span<Pixel> row = half.Row(y);
    for (int x = 0; x < std::ssize(row); ++x) {
      const int left = 2 * x, right = std::min(left + 1, last.x);
      row[x] = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace tolvaret::platform
