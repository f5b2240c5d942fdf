#include "match/deck_manager.h"

#include <algorithm>
#include <string>

#include "bots/cheat_manager.h"
#include "core/data_manager.h"
#include "match/game_play_manager.h"
#include "match/game_save.h"

namespace tolvaret {
namespace {

// The assist's weights for the draw that replaces a card set aside. Together they make it all but certain.
constexpr float kRedrawBaseRate = 0.49f, kRedrawGoodPercent = 0.5f;

}  // namespace

VeltoDeckManager::VeltoDeckManager(Node& node) : Component(node), _QuantityCardInDeckText(Find("pile-count")) {}

void VeltoDeckManager::NewDeck() {
  if (PlayingMode() == VeltoGameType::MORVA) Data().SetSideCardPlaying(VeltoMorvaSide::LightSide);
  Data().ResetCardWithDrawn();
  _ResetDeck();
  UpdateCardInDeck(0);
}

void VeltoDeckManager::RestoreDeck() {
  _ResetDeck();
  _DictCardWithDrawn = Data().GetCardWithDrawn().CardWithDrawn;
  // A card in play that the stored list has missed must not be drawn again either.
  for (const AnyCard card : VeltoGameSave::CardsInPlay()) {
    if (!_WasDrawn(card)) _Record(card);
  }
  UpdateCardInDeck();
}

MaybeCard VeltoDeckManager::GetOneCard(bool isCheat) {
  if (GetCardInDeck() == 0) return std::nullopt;
  AnyCard card = _Next(isCheat, VeltoCheatManager::BASE_RATE_PERCENT, VeltoCheatManager::GetGoodPercent());
  while (_WasDrawn(card)) card = _Next(isCheat, kRedrawBaseRate, kRedrawGoodPercent);
  _Record(card);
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
    if (_WasDrawn(card)) continue;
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

int VeltoDeckManager::GetCardInDeck() const { return _FullSize() - static_cast<int>(_DictCardWithDrawn.size()); }

void VeltoDeckManager::UpdateCardInDeck(std::optional<int> cardDrawned) {
  int shown = GetCardInDeck();
  if (cardDrawned) {
    shown = _FullSize() - *cardDrawned;
  } else if (Match().Guide && shown > 0) {
    shown = std::max(shown, Data().GetDeckGuideAvaliableCardsCount());  // the tutorial counts down its fixed deck
  }
  _QuantityCardInDeckText->text().Set(std::to_string(shown));
}

int VeltoDeckManager::_FullSize() {
  constexpr PerMode<int> kSizes{SIZE_DECK_NORMAL, SIZE_DECK_MORVA, SIZE_DECK_GORRIN, SIZE_DECK_TUVESH};
  return kSizes[PlayingMode()];
}

int VeltoDeckManager::_GetIndexOtherSide(VeltoMorvaCard card) {
  card.ChangeSide();
  return card.Index();
}

void VeltoDeckManager::_ResetDeck() {
  WithPlayingFamily([this]<class F>(F) {
    auto& deck = _Deck.emplace<Deck<F>>();
    if constexpr (TwoSidedFamily<F>) {
      Data().SetSeedDeckPlaying(deck.Reset(Data().GetSideCardPlaying(), Data().GetSeedDeckPlaying()));
    } else {
      deck.Reset();
    }
  });
}

bool VeltoDeckManager::_WasDrawn(AnyCard card) const {
  const auto listed = [this](int index) { return std::ranges::count(_DictCardWithDrawn, index) > 0; };
  return listed(card.Index()) ||
         (PlayingMode() == VeltoGameType::MORVA && listed(_GetIndexOtherSide(card.As<Morva>())));
}

/// The deck holds every card that has not been drawn, so it cannot be empty while any is left.
AnyCard VeltoDeckManager::_Next(bool isCheat, float baseRate, float goodPercent) {
  const auto draw = [=]<class F>(Deck<F>& deck) -> AnyCard {
    std::vector<Card<F>> drawn;
    if (isCheat)
      drawn = deck.GetCardsWithGoodRate(1, baseRate, goodPercent, VeltoCheatManager::Instance().GetGoodItem<F>());
    if (drawn.empty()) drawn = deck.GetCards(1);
    return drawn.at(0);
  };
  return std::visit(draw, _Deck);
}

void VeltoDeckManager::_Record(AnyCard card) {
  _DictCardWithDrawn.push_back(card.Index());
  card.Visit([](auto typed) { Data().AddCardWithDrawn(typed); });
}

}  // namespace tolvaret
