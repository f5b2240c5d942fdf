/*
 * Decodes one UTF-8 sequence, taking its length from the leading ones of the first byte.
 */
#include "engine/utf8.h"

#include <array>
#include <bit>

namespace tolvaret {

char32_t PopCharacter(std::string_view& text) {
  constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  // A length of 1 is a continuation byte with no lead before it.
  if (length == 1 || length > 4 || text.size() < length - 1) return kBrokenCharacter;

  char32_t character = lead & (0x7FU >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kBrokenCharacter;
    character = (character << 6) | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach. Only the
  // lead byte is gone by now, so reading resumes right after it.
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return kBrokenCharacter;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace tolvaret
