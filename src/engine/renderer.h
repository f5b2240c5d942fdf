// What the scene layer asks of the screen.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math.h"
#include "engine/picture.h"

namespace tolvaret {

enum class Font { Title, Body };

struct Quad {
  std::array<Vec2, 4> corners;  // on the canvas: bottom left, bottom right, top right, top left of the picture
  Rect part;                    // the part of the picture, 0 to 1 each way from its bottom left corner

  static Quad Of(const Affine& map, const Rect& area, const Rect& part = {{0, 0}, {1, 1}}) {
    return {{map * area.min, map * area.At({1, 0}), map * area.max, map * area.At({0, 1})}, part};
  }
};

enum class Blend { Normal, Additive };

/// Measures text. Always present, also where nothing is drawn, since text sets how far a view scrolls.
class Typesetter {
 public:
  virtual ~Typesetter() = default;
  virtual void LoadFont(Font font, Bytes file) = 0;
  /// The advance of one line of UTF-8 at size 1. Widths add up: kerning never reaches across a space.
  virtual float Width(Font font, std::string_view line) = 0;
};

/// Draws one frame, back to front. Positions are in canvas units.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(const Viewport& viewport) = 0;
  virtual void SetClip(const Rect& clip) = 0;
  /// Without a picture the quads are filled with the colour.
  virtual void DrawQuads(const PictureRef& picture, std::span<const Quad> quads, Color color, Blend blend) = 0;
  /// One line with an em of `size`. It begins at the transform's origin, which is halfway up its capital letters.
  virtual void DrawText(Font font, float size, std::string_view line, const Affine& transform, Color color) = 0;
  virtual void EndFrame() = 0;
  /// The scene has changed: frees the decoded pictures. The glyphs stay, since the next scene writes much the same
  /// letters.
  virtual void ReleasePictures() = 0;
};

}  // namespace tolvaret
