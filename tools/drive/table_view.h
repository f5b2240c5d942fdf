// The match in memory, as plain values. Cards are indices; in Morva, of the face in play.
#pragma once

#include <vector>

#include "cards/color.h"
#include "core/game_type.h"
#include "core/seat.h"
#include "match/round_manager.h"

namespace tolvaret::drive {

struct TableView {
  static constexpr int kNoCard = -1;

  VeltoGameType mode = VeltoGameType::NORMAL;
  VeltoMorvaSide side = VeltoMorvaSide::LightSide;
  Seat turn = Player;
  TurnDirection direction = TurnDirection::LEFT;
  VeltoColorType color = VeltoColorType::RED;
  int top = kNoCard;
  PerSeat<std::vector<int>> hands;
  std::vector<int> launcher;
  std::vector<int> drawn;  // every card that has left the draw pile, in order
  int pileLeft = 0;
  bool humanMayPlay = false;
  bool over = false;

  bool operator==(const TableView&) const = default;
};

/// Throws outside the play scene.
TableView ViewTable();

}  // namespace tolvaret::drive
