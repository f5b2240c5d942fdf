// The base of the tests that play a match. A referee watches every frame. Cards are named as their pictures are, such
// as "red-5", "teal-draw-five" or "wild-draw-four".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/auto_player.h"
#include "autoplay/referee.h"
#include "core/data_manager.h"
#include "game/game_test.h"
#include "match/game_play_manager.h"

namespace tolvaret {

using CardNames = std::vector<std::string>;

/// A match in progress. The seats that hold cards are the ones at the table.
struct Situation {
  VeltoGameType mode = VeltoGameType::NORMAL;
  VeltoMorvaSide side = VeltoMorvaSide::LightSide;
  std::string top = "red-1";
  std::optional<VeltoColorType> color;  // by default that of the top card
  VeltoColorType colorBefore = VeltoColorType::RED;
  PerSeat<CardNames> hands;
  std::optional<CardNames> pile;  // in no order; by default all other cards
  Seat turn = Player;
  TurnStage stage = TurnStage::ToMove;
  bool pending = false;  // the top card's effect
  CardNames launcher;    // from slot 0 on
  int losingSlot = 4;
};

class MatchTest : public GameTest {
 protected:
  /// Takes the game to the menu of a player who has seen all the guides and unlocked all the modes.
  void SkipIntroductions();
  /// Saves the situation as a match of its mode.
  void Save(const Situation& situation);
  /// Saves and resumes it, and waits until the match goes on.
  void Stage(const Situation& situation);
  /// Restarts the game. What the test itself has stored since the last frame is kept.
  void Kill();
  /// Kills the game and resumes the saved match of that mode, by default the one on the table.
  void KillAndResume(VeltoGameType mode = PlayingMode());

  /// Waits until the human may play, and plays.
  void Play(const std::string& card);
  void UntilPhase(TurnPhase phase);
  /// Waits for the next advance and its hand-over, and answers with the table as the seat on turn finds it.
  drive::TableView Advance();

  static CardNames Hand(Seat seat);
  static int HandSize(Seat seat) { return static_cast<int>(Hand(seat).size()); }
  static std::string Top();
  /// The name of the control of a card in the human's hand.
  static std::string ControlOf(const std::string& card);

  drive::AutoPlayer& player();
  drive::Referee& referee();

 private:
  std::optional<drive::AutoPlayer> _player;
  std::optional<drive::Referee> _referee;
};

}  // namespace tolvaret
