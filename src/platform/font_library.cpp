/*
 * Splits a line of UTF-8 into letters, picks a face for each, and adds up advances and kerning to
 * place them. A letter that the game's font lacks is looked for in the system's fonts; one found
 * nowhere keeps a null face and a fixed advance. Width answers from a cache for each font and
 * otherwise runs Set, which rebuilds the shared letters and width. A Width call can therefore
 * overwrite the span that an earlier Set returned.
 */
#include "platform/font_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/utf8.h"

namespace tolvaret::platform {
namespace {

struct Range {
  char32_t first, last;
  constexpr bool Holds(char32_t character) const { return character >= first && character <= last; }
};

constexpr std::size_t kMostWidths = 1000;

constexpr char32_t kJoiner = 0x200D;
constexpr std::string_view kEmojiSelector = "\uFE0F";
constexpr Range kFlagLetters{0x1F1E6, 0x1F1FF};
constexpr std::array kEmoji = {Range{0x2600, 0x27BF}, Range{0x2B00, 0x2BFF}, Range{0x1F000, 0x1FAFF}};
/// Characters that only change the one before them.
constexpr std::array kModifiers = {
    Range{0x0300, 0x036F},    // accents
    Range{kJoiner, kJoiner},  // makes one emoji of two
    Range{0x20D0, 0x20FF},    // marks around symbols
    Range{0xFE00, 0xFE0F},    // variation selectors
    Range{0x1F3FB, 0x1F3FF},  // skin tones
    Range{0xE0020, 0xE007F},  // tags of regional flags
};

bool AnyHolds(std::span<const Range> ranges, char32_t character) {
  return std::ranges::any_of(ranges, [&](Range range) { return range.Holds(character); });
}

/// Takes the first character off a text that is not empty, with all that belongs to it.
std::string_view PopLetter(std::string_view& text) {
  // The result is a view into the caller's text, so it lives only as long as that does.
  const std::string_view whole = text;
  char32_t last = PopCharacter(text);
  // Only the first pass can join flag letters, so they pair off: four in a row make two flags, not
  // one long letter.
  for (bool halfAFlag = kFlagLetters.Holds(last); !text.empty(); halfAFlag = false) {
    std::string_view rest = text;
    const char32_t next = PopCharacter(rest);
    // Whatever follows a joiner belongs to the letter: U+1F468 U+200D U+1F469 comes off as one.
    if (last != kJoiner && !AnyHolds(kModifiers, next) && !(halfAFlag && kFlagLetters.Holds(next))) break;
    text = rest;
    last = next;
  }
  return whole.substr(0, whole.size() - text.size());
}

}  // namespace

FontLibrary::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

void FontLibrary::LoadFont(Font font, Bytes file) {
  Loaded& loaded = _fonts.at(static_cast<std::size_t>(font));
  if (loaded.face && loaded.file == file) return;
  // SDL_TRUE lets SDL_ttf close the stream along with the font; the bytes themselves stay ours to
  // keep.
  std::unique_ptr<Typeface> face = Typeface::Open(
      [&](int size) { return TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), std::ssize(file)), SDL_TRUE, size); });
  if (!face) throw std::runtime_error(std::string("a font is damaged: ") + TTF_GetError());
  // Nothing has changed up to here, so a damaged file leaves the former font in use. The old face
  // must go before the old bytes, since it still reads them.
  loaded.widths.clear();
  loaded.face = std::move(face);
  loaded.file = std::move(file);  // the bytes, which the face goes on reading, stay where they are
}

float FontLibrary::Width(Font font, std::string_view line) {
  auto& widths = _fonts.at(static_cast<std::size_t>(font)).widths;
  if (const auto known = widths.find(line); known != widths.end()) return known->second;
  // A full cache is dropped whole, so it never holds more than 1000 lines.
  if (widths.size() == kMostWidths) widths.clear();
  Set(font, line);
  widths.emplace(line, _width);
  return _width;
}

std::span<const PlacedLetter> FontLibrary::Set(Font font, std::string_view line) {
  _letters.clear();
  _width = 0;
  while (!line.empty()) {
    const std::string_view letter = PopLetter(line);
    Typeface* face = _FaceFor(font, letter);
    // Only neighbours from the same face are kerned. With advances of 0.6 and 0.5 and a kerning of
    // -0.05, the pens stand at 0 and 0.55 and the width ends at 1.05.
    if (face && !_letters.empty() && _letters.back().face == face) {
      _width += face->Kerning(_letters.back().text, letter);
    }
    _letters.push_back({face, letter, _width});
    _width += face ? face->Advance(letter) : kMissingAdvance;
  }
  return _letters;
}

Typeface& FontLibrary::_Own(Font font) {
  const std::unique_ptr<Typeface>& face = _fonts.at(static_cast<std::size_t>(font)).face;
  if (!face) throw std::logic_error("text is set before its font is loaded");
  return *face;
}

Typeface* FontLibrary::_FaceFor(Font font, std::string_view letter) {
  const char32_t character = PopCharacter(letter);
  if (character == kBrokenCharacter || character < ' ') return nullptr;
  // The first character is off by now, so this sees a selector directly behind it. U+2764 U+FE0F
  // thus passes over the game's own font even if that has the heart.
  const bool wantsColour = letter.starts_with(kEmojiSelector);
  if (!wantsColour && _Own(font).Has(character)) return &_Own(font);
  return _systemFonts.Find(character, wantsColour || AnyHolds(kEmoji, character));
}

}  // namespace tolvaret::platform
