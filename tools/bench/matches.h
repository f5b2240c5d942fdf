// Real matches for the rows that need them: the whole game, on its real store, played through taps.
#pragma once

#include <cstdint>

#include "autoplay/auto_player.h"
#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace tolvaret::bench {

/// A player who is past the guides, has every mode unlocked and stands in the menu.
class Regular {
 public:
  /// With so many finished matches in the statistics.
  explicit Regular(std::uint64_t seed, int matchesOnRecord = 0);

  /// From the menu to the table, to the gold and back to the menu.
  void PlayMatch(VeltoGameType mode, int players);
  /// The same, taking the modes and the sizes of table in turn.
  void PlayMatches(int count);
  /// After so many, every mode has been played at every size.
  static constexpr int kMatchesInTour = 20;

  drive::Driver& game() { return _game; }
  drive::AutoPlayer& player() { return _player; }

 private:
  TemporaryFolder _folder;
  drive::Driver _game;
  drive::AutoPlayer _player;
  int _played = 0;
};

}  // namespace tolvaret::bench
