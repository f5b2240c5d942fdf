#pragma once

#include <algorithm>

#include "cards/card_engine_part.h"
#include "cards/catalogue.h"

namespace tolvaret {

// The step of IsLhsCanBeatRhs at which the top card has had its effect: the one at which every turn is played.
inline constexpr unsigned kOpenStep = 2;

// A family's play rule. Until it is initialised no card may be played.
template <CardFamily F>
class Rules : public CardEnginePart<Rules<F>> {
 public:
  void Initialize() { _Init = true; }

  // May lhs be laid on rhs, the top card, `step` turns after rhs was played? The colour chosen for a wild is not known
  // here: the match enforces it.
  bool IsLhsCanBeatRhs(Card<F> lhs, Card<F> rhs, unsigned step) const {
    if (!_Init) return false;
    if (step < kOpenStep) {
      if (_IsPenalty(rhs)) return step == 1 && _IsPenalty(lhs);
      if (_IsSkip(rhs)) return IsWildKind(lhs.Kind()) || lhs.TypeIndex() == rhs.TypeIndex();
    }
    return IsWildKind(lhs.Kind()) || Catalogue<F>::IsSameColor(lhs, rhs) || Catalogue<F>::IsSameSign(lhs, rhs);
  }

 private:
  static bool _IsPenalty(Card<F> card) {
    return std::ranges::find(F::kPenaltyKinds, card.Kind()) != F::kPenaltyKinds.end();
  }
  static bool _IsSkip(Card<F> card) { return card.Kind() == CardKind::Skip || card.Kind() == CardKind::SkipEveryone; }

  bool _Init = false;
};

}  // namespace tolvaret
