// How many there are of the things that the player chooses by index. A stored index beyond them counts as damaged.
#pragma once

namespace tolvaret {

inline constexpr int kAvatarCount = 22;
inline constexpr int kBackgroundCount = 4;
/// Rabbit, dog, bear.
inline constexpr int kPetCount = 3;
inline constexpr int kClothCount = 5;
inline constexpr int kNoCloth = -1;

}  // namespace tolvaret
