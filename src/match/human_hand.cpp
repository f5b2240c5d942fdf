// The card objects of the human's hand. Whatever changes the hand changes them in the same call, and ends a drag first.
#include <algorithm>
#include <string>

#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/drag_drop_card.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "table/show_card.h"

namespace tolvaret {
namespace {

// LayCard gets a random angle between minus and plus this value, so a card may land tilted to
// either side.
constexpr float kMostTilt = 45;  // of a card that the human lays

}  // namespace

// An object that is not in the hand gives the size of the list, one past the last place: 5 for a
// hand of five, not -1.
int VeltoGamePlayManager::DictCardImageIndex(const NodeRef& object) const {
  return static_cast<int>(std::ranges::find(_hand.objects, object) - _hand.objects.begin());
}

AnyCard VeltoGamePlayManager::DictObjectAndCard(const NodeRef& object) const {
  return Hands().GetCard(Player, DictCardImageIndex(object));
}

// The card must be in the hand. With lists of equal length, a missing one makes at() throw.
NodeRef VeltoGamePlayManager::DictCardAndObject(AnyCard card) const {
  const CardList& cards = Hands().GetListCardUser(Player);
  return _hand.objects.at(std::ranges::find(cards, card) - cards.begin());
}

// Binds nothing: the object gets its face and control name at the next _BindHand.
void VeltoGamePlayManager::AddDealtCard(const NodeRef& object) {
  _AdoptCardObject(object, static_cast<int>(_hand.objects.size()));
}

void VeltoGamePlayManager::InsertCard(AnyCard card, const NodeRef& object) {
  _CancelDrag();
  // The hand answers with the place the card was sorted into, and the object goes to that same
  // place. For an answer of 2, the objects from place 2 on move up by one, as their cards did.
  _AdoptCardObject(object, Hands().InsertCard(card.Index()));
  _BindHand();
  _LayOutHand();
}

// The objects are not reordered. The cards are, and _BindHand then gives object i the face and
// name of the card now at place i.
void VeltoGamePlayManager::SortCard() {
  _CancelDrag();
  Hands().SortCard();
  SceneComponent<VeltoShowCard>().UpdateImageCardAfterSort();
  _BindHand();
}

void VeltoGamePlayManager::SortingOrderCardInHandPlayer() {
  int order = kHandOrder;
  for (const NodeRef& object : _hand.objects) object->SetOrder(order++);
}

void VeltoGamePlayManager::TradeHand(Seat lhs, Seat rhs) {
  Hands().TradeHandCard(lhs, rhs);
  if (lhs == Player || rhs == Player) {
    InitCardObject(Dealer().CardAnchor(lhs == Player ? rhs : lhs)->WorldPosition());
    VeltoPlayCard::ResetDefaultCardGuide();
    // Has to come before the checks below, so that a trade that leaves the human one card brings
    // no penalty.
    WaiveCall();
  } else {
    Dealer().TradeHandBotEffect(lhs, rhs);
  }
  for (const Seat seat : {lhs, rhs}) {
    if (seat != Player) UpdateBotCardCount(seat);
    CheckShowAlertVelto(seat);
  }
}

void VeltoGamePlayManager::_AdoptCardObject(const NodeRef& object, int index) {
  object->SetTouchable(true);
  object->Add<VeltoPlayCard>();
  object->Add<VeltoDragDropCard>();
  _hand.objects.insert(_hand.objects.begin() + index, object);
}

/// New objects for the whole hand, which fly in from a point of the canvas.
void VeltoGamePlayManager::InitCardObject(Vec2 from) {
  // Goes through the drag components of the old objects, so it must run before they are destroyed.
  _CancelDrag();
  for (const NodeRef& object : _hand.objects) object->Destroy();
  _hand.objects.clear();
  for (int i = 0; i < Hands().GetSizeCard(Player); ++i) {
    const NodeRef object = Dealer().MakeCardObject(Dealer().CardAnchor(Player));
    object->SetWorldPosition(from);
    _AdoptCardObject(object, i);
  }
  _BindHand();
  _LayOutHand();
}

/// Makes every object look like, and answer to the name of, the card at its place.
void VeltoGamePlayManager::_BindHand() {
  const CardList& cards = Hands().GetListCardUser(Player);
  for (std::size_t i = 0; i < _hand.objects.size(); ++i) {
    VeltoDealcards::ShowFace(_hand.objects[i], cards[i]);
    _hand.objects[i]->SetControl("hand." + std::to_string(cards[i].Index()));
  }
  // After a rebind the lifted object may stand for another card.
  UpdateCardPicked();
  SortingOrderCardInHandPlayer();
  _RefreshGuide();
}

void VeltoGamePlayManager::_LayOutHand() { Start(SceneComponent<VeltoShowCard>().TakeNewCard(false, false, true)); }

void VeltoGamePlayManager::_CancelDrag() {
  for (const NodeRef& object : _hand.objects) object->Get<VeltoDragDropCard>().Cancel();
}

void VeltoGamePlayManager::_MoveCardWhenClickPlayButton(AnyCard card) {
  _CancelDrag();
  const NodeRef object = DictCardAndObject(card);
  // The object is looked up before this line, while both lists still match. From here until
  // LayCard takes the card out of the hand, the objects are one short: with place 2 gone, object 2
  // belongs to card 3. No lookup by place may come in between.
  std::erase(_hand.objects, object);
  UpdateCardPicked();
  VeltoPlayCard::SetEnabled(object, false);
  VeltoPlayCard::TintBadges(object, kWhite);
  object->SetTint(kWhite);
  object->SetTouchable(false);
  object->SetControl("");

  VeltoSoundManager::Instance().PlayPlaceEffect();
  LayCard(Player, card, object, Rng().Float(-kMostTilt, kMostTilt));
  SortingOrderCardInHandPlayer();
}

}  // namespace tolvaret
