/*
 * Renders letters on demand at a few fixed sizes and packs them in rows into one square texture.
 * Find looks a glyph up by size, face and text; on a miss it renders the letter and has it placed
 * and written. When no row is left, the map is emptied and packing restarts at the top, which ends
 * the life of glyphs found before.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaret::platform {
namespace {

// SizeFor searches this by halves, so it must stay in ascending order.
constexpr std::array kSizes = {16, 24, 32, 44, 60, 84, 120, 170};
/// Small letters need the extra pixels most; large ones would fill the texture with them.
constexpr float kOversampling = 1.5f, kMostExtraPixels = 20;

/// The hollow box that stands for a letter which no font has.
GlyphImage MissingLetter(int size) {
  constexpr float kMargin = 0.1f, kHeight = 0.7f, kStroke = 0.07f;
  const Rect box{{kMargin, 0}, {FontLibrary::kMissingAdvance - kMargin, kHeight}};
  const glm::ivec2 pixels = box.Size() * static_cast<float>(size);
  // Rounded up, so that a small box keeps a visible edge: at size 16, 1.12 pixels become 2.
  const int stroke = static_cast<int>(std::ceil(kStroke * size));
  Bitmap bitmap(pixels);
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      if (std::min({x, y, pixels.x - 1 - x, pixels.y - 1 - y}) < stroke) bitmap.Row(y)[x] = {255, 255, 255, 255};
    }
  }
  return {std::move(bitmap), box};
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, const Blending& blending, int side)
    : _texture(renderer, blending, {side, side}) {
  SDL_SetTextureBlendMode(Get(), blending.Mode(Blend::Normal));
}

int GlyphAtlas::SideFor(float pixelsPerUnit) { return pixelsPerUnit <= 1 ? 768 : pixelsPerUnit <= 2 ? 1280 : 2048; }

int GlyphAtlas::SizeFor(float screenPixels) {
  // 20 screen pixels want 30 and get 32; 60 want 80 and get 84. From 40 pixels on, the fixed extra
  // is the smaller.
  const float wanted = std::min(screenPixels * kOversampling, screenPixels + kMostExtraPixels);
  // The last size is left out of the search, so whatever exceeds 120 gets 170 and the result can
  // be read without a check.
  return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, wanted);
}

const std::optional<GlyphAtlas::Glyph>& GlyphAtlas::Find(const PlacedLetter& letter, int size) {
  // Missing letters share one box for each size, whatever their text.
  std::tuple key(size, letter.face, std::string(letter.face ? letter.text : ""));
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

  const std::optional<GlyphImage> image = letter.face ? letter.face->Render(letter.text, size) : MissingLetter(size);
  const std::optional<Glyph> glyph = image ? _Add(*image) : std::nullopt;
  // Stored only now, because _Add may clear the map. An empty result is stored too, which saves
  // rendering a letter without ink again.
  return _glyphs.emplace(std::move(key), glyph).first->second;
}

void GlyphAtlas::_Clear() {
  _glyphs.clear();
  _cursor = {};
  _rowHeight = 0;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::_Add(const GlyphImage& image) {
  const glm::ivec2 framed = image.bitmap.Size() + 2;
  // Such a glyph would not fit an empty texture either, so it must not reach _Reserve.
  if (framed.x > Side() || framed.y > Side()) return std::nullopt;
  const glm::ivec2 at = _Reserve(framed);
  _texture.WriteFramed(at, image.bitmap);

  // The glyph reaches halfway into its clear frame, where the filtered edge has faded out.
  const Vec2 fringe = image.box.Size() / Vec2(image.bitmap.Size()) * 0.5f;
  // Ten pixels of bitmap are framed to 12, and half a pixel off each end leaves 11, which matches
  // the box with its fringes.
  const Rect texels{(Vec2(at) + 0.5f) / Vec2(_texture.Size()), (Vec2(at + framed) - 0.5f) / Vec2(_texture.Size())};
  return Glyph{{image.box.min - fringe, image.box.max + fringe}, texels, image.coloured};
}

glm::ivec2 GlyphAtlas::_Reserve(glm::ivec2 size) {
  if (_cursor.x + size.x > Side()) {
    _cursor = {0, _cursor.y + _rowHeight};
    _rowHeight = 0;
  }
  if (_cursor.y + size.y > Side()) _Clear();
  // Read after a possible clear, which moves the cursor back to the corner.
  const glm::ivec2 at = _cursor;
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return at;
}

}  // namespace tolvaret::platform
