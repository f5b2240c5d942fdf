// Watches every frame of every match under a driver, and throws at the first thing that cannot be right: a card in two
// places or in none, a store or a card object that disagrees with the hands, an illegal or a second move, a stall, a
// routine that died of a destroyed node, or a resumed match that is not the one that was left. It knows the rules by
// itself.
#pragma once

#include <optional>
#include <utility>

#include "drive/driver.h"
#include "drive/table_view.h"

namespace tolvaret::drive {

class Referee {
 public:
  /// The top card's effect, from its play until the next seat is given its move. Across a kill it says what is still
  /// due: the effect on a seat stepped onto, and the penalty cards still to come.
  struct Effect {
    int card = TableView::kNoCard;
    std::optional<Seat> victim;  // the seat that the turn stepped onto
    Seat layer = Player;         // the seat before it
    VeltoMorvaSide side{};       // as it was stepped onto
    VeltoColorType color{};
    PerSeat<std::vector<int>> got;  // the cards that came to each seat, in order
    int placings = 0;               // into the launcher
  };

  /// What it knows of a match, which it keeps in mind while that is saved.
  struct Followed {
    TableView table;
    bool drew = false;    // the seat on turn has made its own draw
    bool moved = false;   // it has laid a card or passed
    bool passed = false;  // some seat has passed on the top card, whose effect is therefore over
    bool ended = false;
    bool opening = false;        // the first card is on its way, and acts on the seat on turn
    std::optional<Seat> placer;  // at whose risk the launcher got its last card
    std::optional<Effect> effect;
  };
  using Memory = PerMode<std::optional<Followed>>;

  /// Takes the driver's OnFrame and OnSceneEnd. The driver must outlive it.
  explicit Referee(Driver& driver);
  ~Referee();
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  /// For whoever needs those for more than this.
  void CheckFrame();

  const Memory& Remembered() const { return _matches; }
  void Remember(Memory matches) { _matches = std::move(matches); }
  /// For whoever has changed a saved match behind the game's back.
  void ForgetSavedMatches() { Remember({}); }
  /// The cards laid so far, in all matches.
  int Plays() const { return _plays; }
  /// How often a match has been compared with itself after an interruption.
  int Resumes() const { return _resumes; }

 private:
  void _CheckTable(const TableView& now) const;
  void _CheckProgress(bool changed);
  void _CheckChange(Followed& match, const TableView& now);

  Driver& _driver;
  Memory _matches;
  NodeRef _scene;
  int _idleFrames = 0;   // since the game was to act
  int _stillFrames = 0;  // since the table changed
  int _plays = 0, _resumes = 0;
};

}  // namespace tolvaret::drive
