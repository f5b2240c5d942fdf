#include "match/deck_manager.h"

#include <algorithm>
#include <string>

#include "bots/cheat_manager.h"
#include "core/data_manager.h"
#include "match/game_play_manager.h"
#include "match/game_save.h"

namespace tolvaret {

VeltoDeckManager::VeltoDeckManager(Node& node) : Component(node), _QuantityCardInDeckText(Find("pile-count")) {}

void VeltoDeckManager::ResetDeck() {
  if (PlayingMode() == VeltoGameType::MORVA) Data().SetSideCardPlaying(VeltoMorvaSide::LightSide);
  Data().ResetCardWithDrawn();
  _Shuffle();
  UpdateCardInDeck(0);
}

void VeltoDeckManager::RestoreDeck() {
  _Shuffle();
  _DictCardWithDrawn = Data().GetCardWithDrawn().CardWithDrawn;
  for (const int index : _DictCardWithDrawn) _Remove(AnyCard(PlayingMode(), index));
  // A card in play that the stored list has missed must not be drawn again either.
  for (const AnyCard card : VeltoGameSave::CardsInPlay()) {
    if (_Remove(card)) _Record(card);
  }
  UpdateCardInDeck();
}

MaybeCard VeltoDeckManager::GetOneCard(bool isCheat) {
  const MaybeCard card = _Next(isCheat);
  if (card) _Record(*card);
  UpdateCardInDeck();
  return card;
}

CardList VeltoDeckManager::GetCard(int count) {
  CardList cards;
  if (count > GetCardInDeck()) return cards;
  while (std::ssize(cards) < count) cards.push_back(*GetOneCard(false));
  return cards;
}

MaybeCard VeltoDeckManager::GetOneCardGuide() {
  // The bot draws from the shuffled pile, and may have taken any of the fixed cards already.
  while (Data().GetDeckGuideAvaliableCardsCount() > 0) {
    const AnyCard card = VeltoDataManager::GetCardInGuideDeck(Data().GetGuideCardsDrawnCount());
    Data().IncreaseCardDrawnCount();
    if (!_Remove(card)) continue;
    _DictCardWithDrawn.push_back(card.Index());
    UpdateCardInDeck();
    return card;
  }
  return GetOneCard(false);
}

CardList VeltoDeckManager::GetCardGuide(int count) {
  CardList cards;
  while (std::ssize(cards) < count && GetCardInDeck() > 0) cards.push_back(*GetOneCardGuide());
  return cards;
}

void VeltoDeckManager::ChangeSide() { std::get<VeltoMorvaDeck>(_Deck).ChangeSide(); }

int VeltoDeckManager::GetCardInDeck() const {
  return std::visit([](const auto& deck) { return deck.AvaliableCardsCount(); }, _Deck);
}

void VeltoDeckManager::UpdateCardInDeck(std::optional<int> cardDrawned) {
  int shown = GetCardInDeck();
  if (cardDrawned) {
    shown = WithPlayingFamily([]<class F>(F) { return kDeckSize<F>; }) - *cardDrawned;
  } else if (Match().Guide && shown > 0) {
    shown = std::max(shown, Data().GetDeckGuideAvaliableCardsCount());  // the tutorial counts down its fixed deck
  }
  _QuantityCardInDeckText->text().Set(std::to_string(shown));
}

void VeltoDeckManager::_Shuffle() {
  WithPlayingFamily([this]<class F>(F) {
    auto& deck = _Deck.emplace<Deck<F>>();
    if constexpr (TwoSidedFamily<F>) {
      Data().SetSeedDeckPlaying(deck.Reset(Data().GetSideCardPlaying(), Data().GetSeedDeckPlaying()));
    } else {
      deck.Reset();
    }
  });
}

bool VeltoDeckManager::_Remove(AnyCard card) {
  return std::visit([card]<class F>(Deck<F>& deck) { return deck.RemoveCard(card.As<F>()); }, _Deck);
}

MaybeCard VeltoDeckManager::_Next(bool isCheat) {
  const auto draw = [isCheat]<class F>(Deck<F>& deck) -> MaybeCard {
    std::vector<Card<F>> drawn;
    if (isCheat) {
      auto& assist = VeltoCheatManager::Instance();
      drawn = deck.GetCardsWithGoodRate(1, VeltoCheatManager::BASE_RATE_PERCENT, assist.GetGoodPercent(),
                                        assist.GetGoodItem<F>());
    }
    if (drawn.empty()) drawn = deck.GetCards(1);
    if (drawn.empty()) return std::nullopt;
    return drawn.front();
  };
  return std::visit(draw, _Deck);
}

void VeltoDeckManager::_Record(AnyCard card) {
  _DictCardWithDrawn.push_back(card.Index());
  card.Visit([](auto typed) { Data().AddCardWithDrawn(typed); });
}

}  // namespace tolvaret
