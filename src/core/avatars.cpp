/*
 * Derives the picture name and the sex of an avatar from its index alone.
 */
#include "core/avatars.h"

#include <algorithm>
#include <array>

namespace tolvaret {

std::string AvatarPicture(int avatar) { return "avatars/" + std::to_string(avatar); }

VeltoSex AvatarSex(int avatar) {
  // Keep it in ascending order: the binary search below relies on that.
  constexpr std::array kWomen{1, 3, 4, 5, 7, 8, 10, 11, 16, 17};
  return std::ranges::binary_search(kWomen, avatar) ? VeltoSex::Female : VeltoSex::Male;
}

}  // namespace tolvaret
