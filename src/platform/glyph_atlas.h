// The letters that are being drawn, packed into one texture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/font_library.h"
#include "platform/texture.h"

namespace tolvaret::platform {

/// Letters are kept at a few sizes only, each up to twice as fine as the screen. Filtering then keeps them sharp at any
/// place between pixels and at any scale, and a popup that grows needs no new letters in most frames.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect box;     // in ems from the pen on the baseline, y up
    Rect texels;  // 0 to 1 each way from the texture's top left corner
    bool coloured;
  };

  GlyphAtlas(SDL_Renderer* renderer, const Blending& blending, int side);

  /// The side of a texture that holds a screenful of text with room to spare.
  static int SideFor(float pixelsPerUnit);
  int Side() const { return _texture.Size().x; }

  /// The size at which letters are kept for an em of so many pixels on the screen.
  static int SizeFor(float screenPixels);
  /// Empty for a letter without ink. When the texture is full it starts afresh, so draw a glyph before finding the
  /// next.
  const std::optional<Glyph>& Find(const PlacedLetter& letter, int size);
  SDL_Texture* Get() const { return _texture.Get(); }

 private:
  void _Clear();
  std::optional<Glyph> _Add(const GlyphImage& image);
  glm::ivec2 _Reserve(glm::ivec2 size);

  Texture _texture;
  std::map<std::tuple<int, Typeface*, std::string>, std::optional<Glyph>> _glyphs;
  glm::ivec2 _cursor{};  // the texture fills in rows, as a page does
  int _rowHeight = 0;
};

}  // namespace tolvaret::platform
