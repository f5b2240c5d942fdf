// The six seats of the table.
#pragma once

#include <array>
#include <string_view>

#include "core/enum_array.h"

namespace tolvaret {

enum class VeltoPlayerPosition { Player, BotOne, BotTwo, BotThree, BotFour, BotFive };
using enum VeltoPlayerPosition;
using Seat = VeltoPlayerPosition;

inline constexpr int kSeatCount = 6;
inline constexpr std::array kSeats{Player, BotOne, BotTwo, BotThree, BotFour, BotFive};
inline constexpr std::array kBotSeats{BotOne, BotTwo, BotThree, BotFour, BotFive};

template <class T>
using PerSeat = EnumArray<Seat, T, kSeatCount>;

constexpr int SeatIndex(Seat seat) { return static_cast<int>(seat); }

/// A seat is stored by its name.
inline constexpr PerSeat<std::string_view> kSeatNames{"Player", "BotOne", "BotTwo", "BotThree", "BotFour", "BotFive"};

/// The human's seat for any text that names no bot.
constexpr Seat SeatNamed(std::string_view name) {
  for (const Seat bot : kBotSeats) {
    if (kSeatNames[bot] == name) return bot;
  }
  return Player;
}

}  // namespace tolvaret
