// The structured values of the store. Each is kept as JSON text, with its fields named and ordered as here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_type.h"
#include "core/seat.h"

namespace tolvaret {

/// The profile of one seat.
struct InfoPlayer {
  int IndexAvatar = 0;
  std::string Name = "Harry";
  std::uint64_t Gold = 200;
};

/// The saved hand of one seat.
struct GameSave {
  std::vector<int> CardInHand;
  std::uint64_t Bet = 1;
};

/// The cards taken from the pile in a match, in order.
struct CardWithDrawnSave {
  std::vector<int> CardWithDrawn;
};

/// The filled slots and the card in each, in the order of filling.
struct TuveshLauncher {
  std::vector<int> PositionHaveCard;
  std::vector<int> IndexCard;
};

/// The clothes bought for one pet, in order.
struct PetClothUnlocked {
  std::vector<int> Index;
};

/// The outcome of one match, or a sum of them.
struct Statistic {
  int Win = 0;
  int Lose = 0;
  std::int64_t TicksTime = 0;  // local time; see Clock::LocalTicks

  /// Adds the wins and losses; the time stays.
  Statistic& operator+=(const Statistic& other) {
    Win += other.Win;
    Lose += other.Lose;
    return *this;
  }
};

/// Newest first, and never trimmed.
struct ListStatistic {
  std::vector<Statistic> Statistics;
};

struct ListInt {
  std::vector<int> lIndex;
};

/// The table at the end of a match.
struct History {
  static constexpr int kNobody = -1;

  std::array<int, kSeatCount> Ranking{};  // the seat in each place; kNobody beyond the number of players
  PerSeat<int> IndexAvatar{};
  PerSeat<std::string> Name{};
  VeltoGameType Rule = VeltoGameType::NORMAL;
  PerSeat<ListInt> ListIndexCard{};  // the cards left in each hand
  PerSeat<int> TotalCurrency{};      // and their points
};

/// Newest first.
struct ListHistory {
  static constexpr std::size_t kMost = 5;

  std::vector<History> listHistory;
};

}  // namespace tolvaret
