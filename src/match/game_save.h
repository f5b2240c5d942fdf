// The saved match of the playing mode, as a whole. Its values are stored one by one by whoever changes them.
#pragma once

#include "core/seat.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoGameSave {
 public:
  /// Whether there is a saved match to resume. One that cannot be right is dropped here, at no cost and with a line on
  /// standard error. Works in any scene.
  static bool CanResume();
  /// Of a match that can be resumed, by the faces in play.
  static CardList SavedHand(Seat seat);
  /// The top card and the cards of the hands and the launcher, as they are stored.
  static CardList CardsInPlay();
};

}  // namespace tolvaret
