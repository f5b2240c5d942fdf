// Reading UTF-8 one character at a time.
#pragma once

#include <string_view>

namespace tolvaret {

inline constexpr char32_t kBrokenCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A byte that begins no valid character is taken alone and
/// gives kBrokenCharacter.
char32_t PopCharacter(std::string_view& text);

}  // namespace tolvaret
