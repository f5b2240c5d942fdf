// The draw pile of the mode on the table, and the record of what has left it. There is no reshuffle: the pile only
// shrinks, and the match ends when it is empty.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/scene.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoDeckManager final : public Component {
 public:
  static constexpr int SIZE_DECK_NORMAL = kDeckSize<Classic>, SIZE_DECK_MORVA = kDeckSize<Morva>,
                       SIZE_DECK_GORRIN = kDeckSize<Gorrin>, SIZE_DECK_TUVESH = kDeckSize<Tuvesh>;

  explicit VeltoDeckManager(Node& node);

  /// Shuffles a full pile for a new match and empties the stored list of drawn cards.
  void NewDeck();
  /// Shuffles a full pile for the saved match. The cards that it has drawn already are set aside as they come up.
  void RestoreDeck();

  /// With `isCheat` the assist biases the draw. None when the pile is empty.
  MaybeCard GetOneCard(bool isCheat);
  /// Empty when fewer are left.
  CardList GetCard(int count);
  /// The next of the tutorial's fixed cards that is still in the pile; these draws are not stored.
  MaybeCard GetOneCardGuide();
  CardList GetCardGuide(int count);
  /// Turns the two-sided cards over where they lie.
  void ChangeSide();

  int GetCardInDeck() const;
  /// Every card that has left the pile, in order, by the face it showed then.
  const std::vector<int>& GetCardWithDrawn() const { return _DictCardWithDrawn; }
  /// Shows on the pile how many cards are left, or would be after `cardDrawned`: the deal counts down as they fly.
  void UpdateCardInDeck(std::optional<int> cardDrawned = std::nullopt);

 private:
  static int _FullSize();
  static int _GetIndexOtherSide(VeltoMorvaCard card);
  void _ResetDeck();
  bool _WasDrawn(AnyCard card) const;
  AnyCard _Next(bool isCheat, float baseRate, float goodPercent);
  void _Record(AnyCard card);

  std::variant<VeltoDeck, VeltoMorvaDeck, VeltoGorrinDeck, VeltoTuveshDeck> _Deck;
  std::vector<int> _DictCardWithDrawn;
  NodeRef _QuantityCardInDeckText;
};

inline VeltoDeckManager& DrawPile() { return SceneComponent<VeltoDeckManager>(); }

}  // namespace tolvaret
