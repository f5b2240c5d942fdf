// A card of whichever family is on the table. The match flow asks a card only for its kind, colour and points, so it is
// written once over this value; code that needs the family's types gets them back with As<F> or WithFamily.
#pragma once

#include <optional>
#include <vector>

#include "cards/cards.h"
#include "core/game_type.h"

namespace tolvaret {

class AnyCard {
 public:
  AnyCard(VeltoGameType mode, int index) : _mode(mode), _index(index) {}
  template <CardFamily F>
  AnyCard(Card<F> card) : AnyCard(kModeOf<F>, card.Index()) {}

  template <CardFamily F>
  Card<F> As() const {
    return Card<F>(_index);
  }
  /// Answers visit(Card<F>), with F the card's family.
  template <class Visitor>
  auto Visit(Visitor visit) const {
    return WithFamily(_mode, [&]<class F>(F) { return visit(As<F>()); });
  }

  int Index() const { return _index; }
  bool IsValid() const;
  int TypeValue() const;
  CardKind Kind() const;
  /// None for a wild.
  std::optional<VeltoColorType> Color() const;
  int Points() const;
  /// The face that this card shows while `side` lies up. A card with one face stays as it is.
  AnyCard OnSide(VeltoMorvaSide side) const;

  bool operator==(const AnyCard&) const = default;

 private:
  VeltoGameType _mode;
  int _index;
};

using MaybeCard = std::optional<AnyCard>;
using CardList = std::vector<AnyCard>;

template <CardFamily F>
Collection<F> CollectionOf(const CardList& cards) {
  Collection<F> collection;
  for (const AnyCard card : cards) collection.Add(card.As<F>());
  return collection;
}

template <CardFamily F>
std::vector<Card<F>> ListOf(const CardList& cards) {
  std::vector<Card<F>> list;
  list.reserve(cards.size());
  for (const AnyCard card : cards) list.push_back(card.As<F>());
  return list;
}

/// In the order of the list.
std::vector<int> IndicesOf(const CardList& cards);

}  // namespace tolvaret
