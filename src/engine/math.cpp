/*
 * Works out rectangles, affine maps and the conversion between canvas units and screen pixels.
 * Viewport derives its scale and its centre from the pixel size alone, so ToCanvas and ToPixel
 * undo each other.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tolvaret {

// Rectangles that lie apart give a min beyond the max, which Empty() reports.
Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Rect Rect::Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // The inverse's own origin is still zero here, so only its axes act on the old origin.
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // Half sizes (2, 1) turned by 90 degrees reach (1, 2); the absolute values keep a turned or
  // mirrored axis from shrinking the box.
  const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
  const Vec2 centre = *this * rect.Centre();
  return {centre - reach, centre + reach};
}

Vec2 Affine::AxisLengths() const { return {glm::length(x), glm::length(y)}; }

float Affine::Angle() const { return glm::degrees(std::atan2(x.y, x.x)); }

Affine Affine::Rotation(float degrees) {
  const Vec2 axis = Direction(degrees);
  return {axis, {-axis.y, axis.x}};
}

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

// The tighter axis decides: 1024 x 768 gives min(0.8, 1.07) = 0.8 and so a canvas of 1280 x 960.
float Viewport::PixelsPerUnit() const { return std::min(pixels.x / kCanvas.x, pixels.y / kCanvas.y); }

Vec2 Viewport::CanvasSize() const { return glm::min(Vec2(pixels) / PixelsPerUnit(), kLargestCanvas); }

Vec2 Viewport::ToCanvas(Vec2 pixel) const { return (pixel - Vec2(pixels) * 0.5f) * Vec2(1, -1) / PixelsPerUnit(); }

Vec2 Viewport::ToPixel(Vec2 point) const { return point * Vec2(1, -1) * PixelsPerUnit() + Vec2(pixels) * 0.5f; }

}  // namespace tolvaret
