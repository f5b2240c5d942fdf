// Sets lines of text in the game's two fonts, borrowing what they lack from the machine's.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "platform/system_fonts.h"
#include "platform/typeface.h"

namespace tolvaret::platform {

/// A letter of a line, and where its pen stands, in ems.
struct PlacedLetter {
  Typeface* face;  // null when no font has it
  std::string_view text;
  float x;
};

class FontLibrary final : public Typesetter {
 public:
  /// The advance of the box that stands for a letter which no font has.
  static constexpr float kMissingAdvance = 0.7f;

  /// Throws when the file is no font. Loading the same file again changes nothing.
  void LoadFont(Font font, Bytes file) override;
  float Width(Font font, std::string_view line) override;

  /// Valid until the next call, and as long as `line`.
  std::span<const PlacedLetter> Set(Font font, std::string_view line);
  float CapHeight(Font font) { return _Own(font).CapHeight(); }

 private:
  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  };
  struct Loaded {
    Bytes file;
    std::unique_ptr<Typeface> face;
    /// A text that is being typed asks for the same words again with every letter.
    std::map<std::string, float, std::less<>> widths;
  };

  Typeface& _Own(Font font);
  Typeface* _FaceFor(Font font, std::string_view letter);

  Library _library;
  std::array<Loaded, 2> _fonts;
  SystemFonts _systemFonts;
  std::vector<PlacedLetter> _letters;
  float _width = 0;  // of _letters
};

}  // namespace tolvaret::platform
