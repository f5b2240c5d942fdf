// Watches every frame of every match under a driver, and throws at the first thing that cannot be right: a card in two
// places or in none, a store or a card object that disagrees with the hands, an illegal or a second move, a stall, or a
// resumed match that is not the one that was left. It knows the rules by itself.
#pragma once

#include <optional>

#include "drive/driver.h"
#include "drive/table_view.h"

namespace tolvaret::drive {

class Referee {
 public:
  /// The driver must outlive it.
  explicit Referee(Driver& driver);
  ~Referee();
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  /// For whoever has changed a saved match behind the game's back.
  void ForgetSavedMatches() { _matches = {}; }
  /// The cards laid so far, in all matches.
  int Plays() const { return _plays; }

 private:
  struct Followed {
    TableView table;
    bool moved = false;  // the seat on turn has laid a card
  };

  void _CheckFrame();
  void _CheckProgress(bool changed);
  void _CheckChange(Followed& match, const TableView& now);

  Driver& _driver;
  PerMode<std::optional<Followed>> _matches;
  NodeRef _scene;
  int _idleFrames = 0;
  int _plays = 0;
};

}  // namespace tolvaret::drive
