// Plays the human's seat at random, through taps and drags alone. It looks at the match only to know when to act.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_type.h"
#include "drive/driver.h"
#include "engine/random.h"

namespace tolvaret::drive {

/// Whatever does not come to pass in good time throws.
class AutoPlayer {
 public:
  /// How often it does what a careful player would not, in percent.
  struct Habits {
    int drawsNeedlessly = 10;
    int passesNeedlessly = 10;
    int forgetsToCall = 30;
    int drags = 25;
    int dawdles = 0;  // over a move, at times until the bots complain
    int doubles = 0;  // a win, though it does not always see the video out
  };

  AutoPlayer(Driver& driver, std::uint64_t seed) : _driver(driver), _dice(seed) {}

  /// From the loading scene or the menu to the play scene of an unlocked mode: into the tutorial or the saved match if
  /// there is one, and otherwise into a new match of so many players.
  void EnterMatch(VeltoGameType mode, int players);
  /// Makes the gesture that is due, or lets one frame pass.
  void Act();
  /// Acts until the match is over.
  void PlayToEnd();
  /// Claims or doubles a win, and waits until the result screen offers to go on.
  void Settle();
  /// From the play scene to the menu, by the leave popup.
  void Leave();

  /// Lifts the card, unless it is lifted, and taps it again.
  void Play(int card);

  Habits habits;

 private:
  bool _TapOneOf(std::initializer_list<std::string_view> controls);
  std::vector<std::string> _Controls(std::string_view prefix);
  bool _Dismiss();
  bool _Choose(std::string_view prefix);
  bool _Move(std::string_view alternative, int percent);

  Driver& _driver;
  Random _dice;
  int _framesBlocked = 0;  // in a row, with a move to make and no way to make it
};

}  // namespace tolvaret::drive
