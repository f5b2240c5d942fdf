// The geometry of the canvas: units with the origin in the centre, y up, degrees counter-clockwise.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tolvaret {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The canvas of a 16:9 screen. Other shapes extend it, up to kLargestCanvas.
inline constexpr Vec2 kCanvas{1280, 720};
inline constexpr Vec2 kLargestCanvas{1680, 960};
/// Canvas units in one world unit: the camera sees five world units above and below the centre.
inline constexpr float kWorldUnit = 72;

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(int red, int green, int blue) { return {red / 255.f, green / 255.f, blue / 255.f, 1}; }
  static constexpr Color Grey(float level) { return {level, level, level, 1}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{};

struct Rect {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  /// The point that lies the given fractions of the way from min to max.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  /// The identity for a map that flattens the plane.
  Affine Inverse() const;
  /// The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  /// How much the map stretches each axis.
  Vec2 AxisLengths() const;
  /// How far the map turns the x axis, in degrees.
  float Angle() const;

  static Affine Translation(Vec2 by) { return {.origin = by}; }
  static Affine Scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
  static Affine Rotation(float degrees);
};

/// The unit vector at an angle.
Vec2 Direction(float degrees);
/// The same angle, from 0 up to 360.
float WrapDegrees(float degrees);

/// How the canvas lies on a screen: centred, and as large as fits.
struct Viewport {
  glm::ivec2 pixels{1280, 720};

  float PixelsPerUnit() const;
  Vec2 CanvasSize() const;
  /// Pixels count from the top left corner, y downwards.
  Vec2 ToCanvas(Vec2 pixel) const;
  Vec2 ToPixel(Vec2 point) const;
};

}  // namespace tolvaret
