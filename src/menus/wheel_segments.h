// The five segments of the lucky wheel, counter-clockwise: what each pays and which bulbs of the rim belong to it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvaret {

struct WheelSegment {
  std::string_view tag;  // of its trigger area in the layout
  std::uint64_t gold;
  int firstBulb, bulbCount;
};

inline constexpr std::array<WheelSegment, 5> kWheelSegments{{
    {"Fragment1", 300, 0, 2},
    {"Fragment2", 100, 2, 2},
    {"Fragment3", 40, 4, 4},
    {"Fragment4", 30, 8, 8},
    {"Fragment5", 60, 16, 4},
}};

}  // namespace tolvaret
