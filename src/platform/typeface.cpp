#include "platform/typeface.h"

#include <algorithm>

#include "engine/utf8.h"

namespace tolvaret::platform {
namespace {

/// The library measures in whole pixels; at this size they are fine enough.
constexpr int kMeasuringSize = 1000;
/// A font of fixed pictures does not say what its em is. Its lines are taken to be this high.
constexpr float kFixedLineHeight = 1.15f;
/// A fixed picture is halved until it is at most this many times the size that was asked for.
constexpr float kLargestExcess = 1.3f;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

int WidthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const Opener& opener, bool scalable) {
  std::unique_ptr<Typeface> face(new Typeface);
  for (auto* font : {&face->_measuring, &face->_rendering}) {
    font->reset(opener(kMeasuringSize));
    if (!*font) return nullptr;
    TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
  }
  face->_scalable = scalable;
  face->_em = scalable ? kMeasuringSize : TTF_FontHeight(face->_measuring.get()) / kFixedLineHeight;
  face->_capHeight = MetricsOf(face->_measuring.get(), 'H').top / face->_em;
  return face;
}

bool Typeface::Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

float Typeface::Advance(std::string_view letter) { return _Span(std::string(letter)); }

float Typeface::Kerning(std::string_view left, std::string_view right) {
  if (!_scalable || left == " " || right == " ") return 0;
  // The library's own pair query knows only old kerning tables. Shaping the pair knows them all.
  return _Span(std::string(left).append(right)) - Advance(left) - Advance(right);
}

float Typeface::_Span(const std::string& text) {
  const auto [span, isNew] = _spans.try_emplace(text);
  if (isNew) {
    // The library measures ink that hangs over the ends too. Between two bars only the advance counts.
    const std::string bar = _scalable ? "|" : "";
    span->second = (WidthOf(_measuring.get(), bar + text + bar) - WidthOf(_measuring.get(), bar + bar)) / _em;
  }
  return span->second;
}

std::optional<GlyphImage> Typeface::Render(std::string_view letter, int size) {
  TTF_Font* font = _rendering.get();
  if (_scalable && TTF_SetFontSize(font, size) != 0) return std::nullopt;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(letter).c_str(), {255, 255, 255, 255});
  if (!surface) return std::nullopt;
  const Bitmap line(surface);
  const SDL_Rect ink = line.Ink();
  if (ink.w == 0) return std::nullopt;

  // The library moves the pen to make room for ink left of it or above the ascent.
  const Metrics first = MetricsOf(font, PopCharacter(letter));
  const Vec2 pen(std::max(0, -first.left), std::max(TTF_FontAscent(font), first.top));
  const Vec2 topLeft(ink.x - pen.x, pen.y - ink.y);

  Bitmap bitmap = line.Cropped(ink);
  bitmap.Premultiply();
  const float em = _scalable ? size : _em;
  float pixel = 1;
  for (; em / pixel > size * kLargestExcess; pixel *= 2) bitmap = bitmap.Halved();
  const Vec2 extent = Vec2(bitmap.Size()) * pixel;
  const Rect box{Vec2(topLeft.x, topLeft.y - extent.y) / em, Vec2(topLeft.x + extent.x, topLeft.y) / em};
  return GlyphImage{std::move(bitmap), box, !_scalable};
}

}  // namespace tolvaret::platform
