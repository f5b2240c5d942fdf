// Turns the sizes of the hands around the table into the percentages that a bot rolls against. A higher estimate
// favours what it is named after. Nothing is clamped: below 0 means never, above 100 always.
#pragma once

#include "bots/dice.h"

namespace tolvaret {

/// All that a bot knows of the other hands.
struct HandSizes {
  int own = 0;
  int next = 0;      // the neighbour in the direction of play
  int previous = 0;  // the other neighbour; the same seat at a table of two
  int least = 0;     // of all six seats, the bot's own and the empty ones included
  int last = 0;      // the seat that laid the top card
};

class VeltoEstimate {
 public:
  VeltoEstimate(HandSizes sizes, Dice& dice) : _sizes(sizes), _dice(dice) {}

  /// An action card rather than a number.
  float EstimateAction() const;
  /// The milder of two wilds.
  float EstimateWild() const;

  // One action card rather than another.

  float EstimateReverse() const;
  /// For whichever coloured card makes the next seat draw: Draw2, Draw1, Draw5 or Hit2.
  float EstimateDrawTwo() const;
  float EstimateSkip() const;
  float EstimateSkipEveryOne() const;
  float EstimateFlip() const { return 0; }
  float EstimateTradeHand() const;

  /// That a drawing wild was a bluff.
  float EstimateChallenge() const;

 private:
  int _NearerNeighbour() const;
  float _Threat(int victimCards, int costPerCard) const;

  HandSizes _sizes;
  Dice& _dice;
};

}  // namespace tolvaret
