#pragma once

#include <optional>

#include "cards/card_engine_part.h"
#include "cards/catalogue.h"

namespace tolvaret {

// Finds the cards of a set that match a given card, as the catalogue counts matches. Until it is initialised it answers
// nothing.
template <CardFamily F>
class Logic : public CardEnginePart<Logic<F>> {
 public:
  using Type = typename F::Type;
  using Matches = std::optional<Collection<F>>;

  void Initialize() { _Init = true; }

  Matches GetSameColorWith(Type type, const Collection<F>& cards) const {
    return _Select(type, cards, Catalogue<F>::IsSameColor);
  }
  Matches GetSameColorWith(Card<F> card, const Collection<F>& cards) const {
    return GetSameColorWith(card.TypeIndex(), cards);
  }

  Matches GetSameSignWith(Type type, const Collection<F>& cards) const {
    return _Select(type, cards, Catalogue<F>::IsSameSign);
  }
  Matches GetSameSignWith(Card<F> card, const Collection<F>& cards) const {
    return GetSameSignWith(card.TypeIndex(), cards);
  }

  // The pairing of faces works whether or not the logic is initialised.
  void SetSeedTurnLightVsDark(int seed) requires TwoSidedFamily<F> { F::Pairing::Instance().SetSeed(seed); }
  int GetOtherSideCardIndex(int index) const requires TwoSidedFamily<F> {
    return F::Pairing::Instance().OtherFace(index);
  }

 private:
  Matches _Select(Type type, const Collection<F>& cards, bool (*isSame)(Type, Type)) const {
    if (!_Init) return std::nullopt;
    return cards.Where([=](Card<F> card) { return isSame(type, card.TypeIndex()); });
  }

  bool _Init = false;
};

}  // namespace tolvaret
