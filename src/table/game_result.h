// The result screen, which also settles the gold: every loser pays the points left in its hand and the winner takes
// their sum. The match fills one row for each place, then calls UpdateWinLose, all in one frame.
#pragma once

#include "core/seat.h"
#include "engine/scene.h"

namespace tolvaret {

class VeltoGameResult final : public Component {
 public:
  explicit VeltoGameResult(Node& root);

  /// Fills the row of one place, 0 being the winner's, and settles that seat. Only a human win waits for its claim.
  void UpdateInfoUI(Seat seat, int rank);
  void UpdateWinLose();
};

}  // namespace tolvaret
