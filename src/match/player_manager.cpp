/*
 * Keeps the hands and passes draws and discards on to whatever depends on them. Draws go through
 * _Take and discards through RemoveCard; both end in _AfterChange, which checks the alert, stores
 * the hand and refreshes the assist or the bot's card count. A card from the Tuvesh launcher and a
 * trade go straight to _Store and refresh nothing else. The card family is picked from the playing
 * mode when a hand is stored.
 */
#include "match/player_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "bots/cheat_manager.h"
#include "core/data_manager.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/game_save.h"
#include "match/round_manager.h"
#include "match/sort_card.h"

namespace tolvaret {
namespace {

void StoreInListOrder(Seat seat, const CardList& hand) {
  WithPlayingFamily([&]<class F>(F) { Data().UpdateCardInHand(seat, ListOf<F>(hand)); });
}

template <CardFamily F>
void ShowAssist(const CardList& humanHand) {
  VeltoCheatManager::Instance().UpdateGoodItem(ListOf<F>(humanHand));
}

}  // namespace

std::vector<int> VeltoPlayerManager::GetCardsIndex(Seat position) const {
  std::vector<int> indices = IndicesOf(_DictCard[position]);
  std::ranges::sort(indices);
  return indices;
}

int VeltoPlayerManager::GetSizeCardNextPlayer() const { return GetSizeCard(VeltoRoundManager::GetNextTurn()); }

int VeltoPlayerManager::GetSizeCardPreviousPlayer() const { return GetSizeCard(VeltoRoundManager::GetPreviousTurn()); }

// The >= keeps the earlier seat on a tie: with 5, 3 and 3 cards the second of the three is chosen.
// Without another seat at the table the answer is Player.
Seat VeltoPlayerManager::GetSizeCardSmallest(Seat playerPosition) const {
  Seat smallest = Player;
  int fewest = std::numeric_limits<int>::max();
  for (const Seat seat : kSeats) {
    if (seat == playerPosition || !Data().CheckActive(seat) || GetSizeCard(seat) >= fewest) continue;
    smallest = seat;
    fewest = GetSizeCard(seat);
  }
  return smallest;
}

int VeltoPlayerManager::GetCardLeast() const {
  return static_cast<int>(std::ranges::min_element(_DictCard, {}, &CardList::size)->size());
}

bool VeltoPlayerManager::CheckOutOfCard(bool onlyDeck) const {
  // A seat away from the table has an empty hand too, so only an active seat can count as having
  // gone out.
  const auto wentOut = [this](Seat seat) { return Data().CheckActive(seat) && _DictCard[seat].empty(); };
  return DrawPile().GetCardInDeck() == 0 || (!onlyDeck && std::ranges::any_of(kSeats, wentOut));
}

void VeltoPlayerManager::DoCardStartGame() {
  for (const Seat seat : kSeats) {
    if (Data().CheckActive(seat)) _DictCard[seat] = DrawPile().GetCard(kCardsDealt);
    StoreInListOrder(seat, _DictCard[seat]);
  }
  // The assist outlives the match, so it must forget the hands of the other modes.
  ForEachFamily([this]<class F>(F) { ShowAssist<F>(kModeOf<F> == PlayingMode() ? _DictCard[Player] : CardList()); });
}

// Neither stores the hand nor refreshes the assist.
void VeltoPlayerManager::UpdateGuideCard(Seat playerPosition, const CardList& listCard) {
  _DictCard[playerPosition] = listCard;
  if (playerPosition == Player) SortCard();
}

void VeltoPlayerManager::UpdateCardSaved(Seat playerPosition) {
  if (Data().CheckActive(playerPosition)) _DictCard[playerPosition] = VeltoGameSave::SavedHand(playerPosition);
}

MaybeCard VeltoPlayerManager::GetOneCard(Seat position, bool isCheat) {
  return _Take(position, DrawPile().GetOneCard(isCheat));
}

MaybeCard VeltoPlayerManager::GetOneCardGuide(Seat position) { return _Take(position, DrawPile().GetOneCardGuide()); }

void VeltoPlayerManager::AddCardFromTuveshLauncher(Seat position, AnyCard card) {
  _DictCard[position].push_back(card);
  _Store(position);
}

void VeltoPlayerManager::RemoveCard(Seat position, AnyCard card) {
  // std::erase removes every equal card and returns how many went; without the test, a card that
  // is not held would still cause an alert check and a store.
  if (std::erase(_DictCard[position], card) > 0) _AfterChange(position);
}

void VeltoPlayerManager::TradeHandCard(Seat lhs, Seat rhs) {
  // Both hands change places before either is stored. The sort below is by index alone, so the
  // human's new hand needs SortCard to get back into display order.
  std::swap(_DictCard[lhs], _DictCard[rhs]);
  for (const Seat seat : {lhs, rhs}) {
    std::ranges::sort(_DictCard[seat], {}, &AnyCard::Index);
    _Store(seat);
  }
}

// The stored side must be switched before this call, since the cards are turned to whatever it
// says.
void VeltoPlayerManager::ChangeSide() {
  const VeltoMorvaSide side = Data().GetSideCardPlaying();
  for (CardList& hand : _DictCard) {
    for (AnyCard& card : hand) card = card.OnSide(side);
  }
  DrawPile().ChangeSide();
}

void VeltoPlayerManager::SortCard() { _DictCard[Player] = VeltoSortCard::SortColor(std::move(_DictCard[Player])); }

int VeltoPlayerManager::InsertCard(int indexCard) {
  // Sorting comes first because the answer is a place in the display order: in a hand sorted to
  // indices 4, 9 and 12, card 9 gives 1.
  SortCard();
  const CardList& hand = _DictCard[Player];
  const auto found = std::ranges::find(hand, indexCard, &AnyCard::Index);
  return found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
}

MaybeCard VeltoPlayerManager::_Take(Seat position, MaybeCard card) {
  if (card) {
    _DictCard[position].push_back(*card);
    _AfterChange(position);
  }
  return card;
}

void VeltoPlayerManager::_AfterChange(Seat position) {
  Match().CheckShowAlertVelto(position);
  _Store(position);
  if (position == Player) {
    WithPlayingFamily([this]<class F>(F) { ShowAssist<F>(_DictCard[Player]); });
  } else {
    Match().UpdateBotCardCount(position);
  }
}

void VeltoPlayerManager::_Store(Seat position) const {
  // The human's list is written in the order of the fan, while a bot's goes through its family's
  // collection.
  if (position == Player) {
    StoreInListOrder(Player, _DictCard[Player]);
  } else {
    WithPlayingFamily([&]<class F>(F) { Data().UpdateCardInHand(position, GetCollectionCardUser<F>(position)); });
  }
}

}  // namespace tolvaret
