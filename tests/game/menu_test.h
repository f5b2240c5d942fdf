// The base of tests that begin in the menu.
#pragma once

#include <cstdint>
#include <string>

#include "core/data_manager.h"
#include "game/game_test.h"

namespace tolvaret {

class MenuTest : public GameTest {
 protected:
  /// Long enough for a popup to open or close, and for the back key to be heard again.
  static constexpr double kSettleSeconds = 0.6;

  /// The menu of a player who is past the tutorial and has all modes open.
  void OpenMenu(std::uint64_t gold = 200) {
    game();
    Data().SetGuide(false);
    Data().SetStepTutorial(-1);
    Data().SetGoldUser(Player, gold);
    for (const VeltoGameType mode : kModes) Data().SetRulesUnlock(mode, true);
    ReachMenu();
  }

  /// From the loading scene to a menu at rest, without the offer of the daily gift.
  void ReachMenu() {
    game();
    Data().OpenDailyGiftWhenOpen = false;
    UntilScene("menu");
    Settle();
  }

  /// Kills the game at the end of a frame, and starts it again.
  void RestartToMenu() {
    game().Step();
    game().Restart();
    ReachMenu();
  }

  void Settle() { game().StepSeconds(kSettleSeconds); }

  /// Taps a control and lets what it opens or closes come to rest.
  void Choose(std::string_view control) {
    Press(control);
    Settle();
  }

  void ChooseFromDropDown(std::string_view control) {
    Choose("menu.open");
    Choose(control);
  }

  void Back() {
    game().Back();
    Settle();
  }

  static std::uint64_t Gold() { return Data().GetGoldUser(Player); }
  static std::string ModeButton(VeltoGameType mode) { return "mode." + std::string(kModeNames[mode]); }
};

}  // namespace tolvaret
