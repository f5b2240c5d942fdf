// The hands of the six seats. Each is one ordered list: the human's in the order of the fan, a bot's in order of
// arrival. A seat away from the table keeps an empty hand. Every change of the cards held is stored at once.
#pragma once

#include <array>

#include "core/seat.h"
#include "engine/scene.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoPlayerManager final : public Component {
 public:
  static constexpr int kCardsDealt = 7;

  using Component::Component;

  const CardList& GetListCardUser(Seat position) const { return _DictCard[position]; }
  template <CardFamily F>
  Collection<F> GetCollectionCardUser(Seat position) const {
    return CollectionOf<F>(GetListCardUser(position));
  }
  /// Ascending.
  std::vector<int> GetCardsIndex(Seat position) const;
  /// The card at a place in the list.
  AnyCard GetCard(Seat position, int index) const { return GetListCardUser(position).at(index); }
  /// None for an empty hand.
  MaybeCard GetLastCard(Seat position) const {
    return _DictCard[position].empty() ? MaybeCard() : _DictCard[position].back();
  }

  int GetSizeCard(Seat position) const { return static_cast<int>(GetListCardUser(position).size()); }
  int GetSizeCardNextPlayer() const;
  int GetSizeCardPreviousPlayer() const;
  /// The seat at the table, other than the given one, with the fewest cards; the earlier one among equals.
  Seat GetSizeCardSmallest(Seat playerPosition) const;
  /// These three count the empty hands of the seats away from the table, which makes the bots bolder at a small table.
  int GetCardLeast() const;
  bool CheckQuantityCardSmaller(int Quantity) const { return GetCardLeast() < Quantity; }
  bool HaveSizeSmallerThan(Seat me) const { return CheckQuantityCardSmaller(GetSizeCard(me)); }

  /// Whether the match is over: the draw pile is empty or, unless `onlyDeck`, the hand of a seat at the table.
  bool CheckOutOfCard(bool onlyDeck) const;

  // Filling the hands.

  void DoCardStartGame();
  void UpdateGuideCard(Seat playerPosition, const CardList& listCard);
  void UpdateCardSaved(Seat playerPosition);

  // Changing them. These move no card object: the dealer and the controller, which do, are the ones to call them.

  /// Draws to the end of the list. With an empty pile nothing changes.
  MaybeCard GetOneCard(Seat position, bool isCheat);
  MaybeCard GetOneCardGuide(Seat position);
  void AddCardFromTuveshLauncher(Seat position, AnyCard card);
  /// Does nothing when the seat does not hold the card.
  void RemoveCard(Seat position, AnyCard card);
  void TradeHandCard(Seat lhs, Seat rhs);
  /// Turns every hand and the draw pile to the stored side.
  void ChangeSide();
  /// Puts the human's hand in display order.
  void SortCard();
  /// Sorts the human's hand and answers with the place of a card that has joined it; -1 when it is not there.
  int InsertCard(int indexCard);

  bool GetRanked(Seat playerPosition) const { return _DictRanked[playerPosition]; }
  void SetRanked(Seat playerPosition, bool doIt) { _DictRanked[playerPosition] = doIt; }

 private:
  MaybeCard _Take(Seat position, MaybeCard card);
  void _AfterChange(Seat position);
  void _Store(Seat position) const;

  PerSeat<CardList> _DictCard;
  PerSeat<bool> _DictRanked{};
};

inline VeltoPlayerManager& Hands() { return SceneComponent<VeltoPlayerManager>(); }

}  // namespace tolvaret
