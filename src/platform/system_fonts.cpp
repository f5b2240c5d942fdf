/*
 * Asks Fontconfig for a font that covers a character and opens it as a Typeface. Answers are
 * remembered by character and emoji flag, and opened faces by file and index, so characters that
 * share a font share one face. The returned pointers belong to this object.
 */
#include "platform/system_fonts.h"

namespace tolvaret::platform {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

Pattern BestMatch(FcConfig* config, char32_t character, bool emoji) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(emoji ? "emoji:color=true" : "sans-serif:bold")));
  const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
  FcCharSetAddChar(characters.get(), character);
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  return Pattern(FcFontMatch(config, wanted.get(), &result));
}

}  // namespace

Typeface* SystemFonts::Find(char32_t character, bool emoji) {
  const auto [found, isNew] = _found.try_emplace({character, emoji});
  // A null answer is remembered too, so a character that no font has is searched for once.
  if (isNew) found->second = _Search(character, emoji);
  return found->second;
}

Typeface* SystemFonts::_Search(char32_t character, bool emoji) {
  if (!_config) _config.reset(FcInitLoadConfigAndFonts());
  const Pattern match = _config ? BestMatch(_config.get(), character, emoji) : nullptr;
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  int index = 0;
  FcBool outlines = FcTrue;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outlines);

  const auto* path = reinterpret_cast<const char*>(file);
  std::unique_ptr<Typeface>& face = _faces[{path, index}];
  if (!face) face = Typeface::Open([&](int size) { return TTF_OpenFontIndex(path, size, index); }, outlines != FcFalse);
  // Fontconfig returns its nearest match even if that lacks the character, so the face itself is
  // asked.
  return face && face->Has(character) ? face.get() : nullptr;
}

}  // namespace tolvaret::platform
