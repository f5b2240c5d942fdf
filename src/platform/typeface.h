// One font file: the measures and the shapes of its letters.
#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.h"
#include "platform/bitmap.h"
#include "platform/owned.h"

namespace tolvaret::platform {

struct GlyphImage {
  Bitmap bitmap;  // premultiplied; white unless it has colours of its own
  Rect box;       // in ems from the pen on the baseline, y up
  bool coloured = false;
};

/// A "letter" is what a reader takes for one: a character with its accents, or a whole emoji sequence. All measures
/// are in ems and unhinted, so a text has the same shape at every size.
class Typeface {
 public:
  /// Opens the font at a size in pixels; null on failure.
  using Opener = std::function<TTF_Font*(int size)>;

  /// Null when the font cannot be read. `scalable` is false for fonts of fixed pictures, such as colour emoji.
  static std::unique_ptr<Typeface> Open(const Opener& opener, bool scalable = true);

  bool Has(char32_t character) const;
  float CapHeight() const { return _capHeight; }
  float Advance(std::string_view letter);
  /// What is added to the advance of the left letter when the right one follows.
  float Kerning(std::string_view left, std::string_view right);
  /// With about so many pixels to the em. Empty for a letter without ink.
  std::optional<GlyphImage> Render(std::string_view letter, int size);

 private:
  Typeface() = default;
  float _Span(const std::string& text);

  // Two copies, because a change of size throws away all that the library has measured.
  Owned<TTF_Font, TTF_CloseFont> _measuring, _rendering;
  float _em = 0;  // in pixels of _measuring
  float _capHeight = 0;
  bool _scalable = true;
  std::unordered_map<std::string, float> _spans;
};

}  // namespace tolvaret::platform
