/*
 * Answers each question by rebuilding the typed card from the stored family and index, and running
 * a generic lambda on it.
 */
#include "match/any_card.h"

namespace tolvaret {

bool AnyCard::IsValid() const {
  return Visit([](auto card) { return card.IsValid(); });
}

int AnyCard::TypeValue() const {
  return Visit([](auto card) { return card.TypeValue(); });
}

CardKind AnyCard::Kind() const {
  return Visit([](auto card) { return card.Kind(); });
}

std::optional<VeltoColorType> AnyCard::Color() const {
  return Visit([](auto card) { return card.Color(); });
}

int AnyCard::Points() const {
  return Visit([](auto card) { return card.Info().sign.points; });
}

AnyCard AnyCard::OnSide(VeltoMorvaSide side) const {
  return Visit([side]<class F>(Card<F> card) {
    // Decided at compile time, so families with one face need no side functions.
    if constexpr (TwoSidedFamily<F>) {
      // Turns the visitor's own copy; this card stays as it is.
      if (card.SideIndex() != side) card.ChangeSide();
    }
    return AnyCard(card);
  });
}

std::vector<int> IndicesOf(const CardList& cards) {
  std::vector<int> indices;
  indices.reserve(cards.size());
  // An index does not tell its family, so the receiver must know the mode.
  for (const AnyCard card : cards) indices.push_back(card.Index());
  return indices;
}

}  // namespace tolvaret
