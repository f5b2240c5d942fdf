// How the table shows each card colour.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cards/color.h"
#include "engine/math.h"

namespace tolvaret {

struct ColorLook {
  std::string_view name;  // as it ends the names of pictures
  Color ring;
};

inline constexpr std::array<ColorLook, 8> kColorLooks{{
    {"red", Color::Rgb(183, 44, 34)},
    {"yellow", Color::Rgb(255, 176, 39)},
    {"blue", Color::Rgb(0, 149, 235)},
    {"green", Color::Rgb(63, 214, 98)},
    {"pink", Color::Rgb(255, 119, 203)},
    {"teal", Color::Rgb(0, 210, 189)},
    {"orange", Color::Rgb(255, 124, 57)},
    {"purple", Color::Rgb(190, 0, 203)},
}};

/// False for a value that only a damaged store can hold.
constexpr bool IsKnownColor(VeltoColorType color) { return static_cast<unsigned>(color) < kColorLooks.size(); }
constexpr bool IsLightColor(VeltoColorType color) { return IsKnownColor(color) && color < VeltoColorType::PINK; }

inline std::string ColorName(VeltoColorType color) { return std::string(kColorLooks.at(static_cast<int>(color)).name); }

/// Transparent for an unknown colour.
constexpr Color RingColor(VeltoColorType color) {
  return IsKnownColor(color) ? kColorLooks[static_cast<int>(color)].ring : Color{0, 0, 0, 0};
}

}  // namespace tolvaret
