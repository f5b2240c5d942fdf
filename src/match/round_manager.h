// The turn state of the match: who is on turn, how far that seat has got, which way the turn goes and who laid the last
// card. Every change is stored at once, under the keys of the mode on the table.
#pragma once

#include <optional>
#include <string_view>

#include "cards/color.h"
#include "core/seat.h"
#include "engine/scene.h"

namespace tolvaret {

/// LEFT counts the seats upwards.
enum class TurnDirection { LEFT, RIGHT };

/// What a resumed match must know of the turn under way, so that the seat neither moves twice nor is cut short. The
/// values are stored.
enum class TurnStage { ToMove, Moved, ChoosingColor, ChoosingPartner, Drew };

std::string_view DirectionName(TurnDirection direction);

class VeltoRoundManager final : public Component {
 public:
  using Component::Component;
  void OnCreate() override;

  static Seat GetPlayerTurn();
  /// The seat comes on turn, with its move still to make.
  static void SetPlayerTurn(Seat playerPosition);
  /// The seats at the table after and before the seat on turn.
  static Seat GetNextTurn();
  static Seat GetPreviousTurn();

  static TurnStage GetTurnStage();
  static void SetTurnStage(TurnStage stage);

  static TurnDirection GetTurnRound();
  static void SetTurnRound(TurnDirection turn);
  /// False for a store that holds neither direction.
  static bool HasTurnRound();

  /// The seat that laid the last card.
  static Seat GetLastTurn();
  static void SetLastTurn(Seat playerPosition);

  /// Also recolours the centre ring.
  static void SetColorPlay(VeltoColorType color);

  /// The sorting order of the next card on the pile.
  static int GetLayerCardObject();
  static void IncreaseLayerCardObjectByOne();
};

}  // namespace tolvaret
