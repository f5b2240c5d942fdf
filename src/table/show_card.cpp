/*
 * Moves the human's card objects into a fan and gives each the face of the hand card with the same
 * index. Every layout starts from _MakePosition, which works out the poses and renews
 * ListPositionCardStay, the places to which _DefaultPosition later returns the cards. Whole
 * layouts go through _ShowCard, while a newly dealt card goes through _ShowCardDealCard, whose
 * separate routines stagger move, turn and face.
 */
#include "table/show_card.h"

#include <algorithm>

#include "engine/widgets/drag_handler.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

// In seconds.
constexpr float kFirstLayoutDelay = 0.7f;
constexpr float kQuickLayout = 0.2f;
constexpr float kSlowLayout = 0.4f;
constexpr float kDealtCardTurnDelay = 0.2f;
// The turn starts after 0.2 s and lasts kSlowLayout, 0.4 s, so the face is due at 0.6 s, just as
// the flip ends. Change the three together.
constexpr float kDealtCardFaceDelay = 0.6f;
// Longer than the 0.6 s that the dealt card needs to turn over, so the hand gathers only after its
// face has been shown.
constexpr float kGatherDelay = 0.8f;
constexpr double kRestDelay = 0.2, kRestDelayPerCard = 0.03;
constexpr float kReturnToRest = 0.3f;

// Asked for anew at each use and not kept across a wait, during which the match may change the
// list.
const std::vector<NodeRef>& Objects() { return Match().DictCardImage(); }
int CardCount() { return static_cast<int>(Objects().size()); }

/// Such a card follows the finger, and comes back by itself when it is let go.
bool Dragged(const NodeRef& object) { return object->Get<DragHandler>().Dragging(); }

}  // namespace

VeltoShowCard::VeltoShowCard(Node& root) : Component(root), _PositionDealCardRight(Find("hand-right-half")) {}

Routine VeltoShowCard::TakeNewCard(bool firstTime, bool applySave, bool sortCard) {
  // Renewed before the wait, so a card that goes back to rest in the meantime already heads for
  // its place in the new fan.
  _MakePosition();
  co_await Seconds(firstTime ? kFirstLayoutDelay : 0);
  if (sortCard) {
    _ShowCard(kSlowLayout);
  } else {
    _ShowCard(applySave ? 0 : kQuickLayout);
    for (const NodeRef& object : Objects()) VeltoPlayCard::SetEnabled(object, false);
  }
}

void VeltoShowCard::UpdatePositionDealCard(bool end) {
  _ShowCardDealCard(_MakePosition());
  if (end) Start(MoveToMiddle());
}

void VeltoShowCard::_ShowCardDealCard(const std::vector<CardPose>& fan) {
  // The dealt card is the last object: with five cards this is 4, so objects 0 to 3 just turn and
  // object 4 flips. There must be at least one card, as the at() below throws on -1.
  const int dealt = CardCount() - 1;
  for (int i = 0; i <= dealt; ++i) {
    const NodeRef& object = Objects()[i];
    Start(_DoMoveAfter(object, fan[i].position));
    Start(i == dealt ? _FlipCardAfter(object, fan[i].angle) : _DoRotateAfter(object, fan[i].angle));
    TweenScale(object, GetScaleDefault(CardCount()), kSlowLayout);
  }
  SetSpriteAfter(Objects().at(dealt), Hands().GetCard(Player, dealt), kDealtCardFaceDelay);
}

Routine VeltoShowCard::MoveToMiddle() {
  co_await Seconds(kGatherDelay);
  for (const NodeRef& object : Objects()) TweenPosition(object, Vec2(0), kSlowLayout);
  // The order changes while the cards travel to the middle. Once they have met there, _ShowCard
  // spreads them again by the new order.
  Match().SortCard();
  co_await Seconds(kSlowLayout);
  _ShowCard(kSlowLayout);
}

void VeltoShowCard::SnapToFan() {
  const std::vector<CardPose> fan = _MakePosition();
  for (int i = 0; i < CardCount(); ++i) {
    const NodeRef& object = Objects()[i];
    // Running tweens are finished first, because they would otherwise go on overwriting the pose
    // set here.
    CompleteTweens(object);
    object->SetPosition(fan[i].position);
    object->SetAngle(fan[i].angle);
    object->SetScale(GetScaleDefault(CardCount()));
  }
}

void VeltoShowCard::UpdateImageCardAfterSort() {
  _ShowFaces();
  Start(_DefaultPosition());
}

void VeltoShowCard::UpdateImageCard() {
  if (const MaybeCard top = Match().LastCardPlay()) {
    const NodeRef object = Match().LastCardPlayObject();
    VeltoDealcards::ShowFace(object, *top);
    // Passing no card shows the badge whatever the card's kind. The next call then greys it.
    Match().UpdateIconCard(object, std::nullopt);
    Match().UpdateColorIconCard(object);
  }
  _ShowFaces();
}

void VeltoShowCard::SetSpriteAfter(const NodeRef& object, AnyCard card, float timeWait) {
  // An object is listed from here until its wait is over. A call that comes in between is dropped
  // with its card, not queued.
  if (std::ranges::find(_awaitingFace, object) != _awaitingFace.end()) return;
  _awaitingFace.push_back(object);
  Start(_SetSpriteAfter(object, card, timeWait));
}

std::vector<CardPose> VeltoShowCard::_MakePosition() {
  // Sized by the card objects, since the callers index the fan by object.
  std::vector<CardPose> fan = HandFan(CardCount(), _PositionDealCardRight->Position().x);
  ListPositionCardStay.clear();
  for (const CardPose& pose : fan) ListPositionCardStay.push_back(pose.position);
  return fan;
}

void VeltoShowCard::_ShowFaces() {
  for (int i = 0; i < CardCount(); ++i) VeltoDealcards::ShowFace(Objects()[i], Hands().GetCard(Player, i));
}

void VeltoShowCard::_ShowCard(float seconds) {
  _ShowFaces();
  const std::vector<CardPose> fan = _MakePosition();
  for (int i = 0; i < CardCount(); ++i) {
    const NodeRef& object = Objects()[i];
    object->SetActive(true);
    // The finger decides where this card is, and a tween would pull it away. Its face has already
    // been renewed above.
    if (Dragged(object)) continue;
    TweenRotation(object, {0, 0, fan[i].angle}, seconds);
    TweenPosition(object, fan[i].position, seconds);
    TweenScale(object, GetScaleDefault(CardCount()), seconds);
  }
}

// Takes over the cards' movement only: a layout that is still turning and scaling them must get to its end.
Routine VeltoShowCard::_DefaultPosition() {
  // The wait grows with the hand: seven cards give 0.2 + 0.03 * 7 = 0.41 s.
  co_await Seconds(kRestDelay + kRestDelayPerCard * CardCount());
  Match().UpdateCardPicked();
  // Cards may have come or gone since the resting places were last worked out, so the smaller
  // count keeps both indexes in range.
  const std::size_t placed = std::min(Objects().size(), ListPositionCardStay.size());
  for (std::size_t i = 0; i < placed; ++i) {
    if (!Dragged(Objects()[i])) TweenPosition(Objects()[i], ListPositionCardStay[i], kReturnToRest);
  }
}

Routine VeltoShowCard::_DoMoveAfter(NodeRef object, Vec2 position) {
  co_await NextFrame();
  TweenPosition(object, position, kSlowLayout);
}

Routine VeltoShowCard::_DoRotateAfter(NodeRef object, float angle) {
  co_await Seconds(kDealtCardTurnDelay);
  CompleteTweens(object);
  TweenRotation(object, {0, 0, angle}, kSlowLayout);
}

Routine VeltoShowCard::_FlipCardAfter(NodeRef object, float angle) {
  co_await Seconds(kDealtCardTurnDelay);
  // Starting half round about y, the tween to y = 0 turns the card over, where the other cards
  // just turn about z.
  object->SetRotation({0, 180, 0});
  // The face arrives at the end of the turn, so the card passes edge-on as late as possible.
  TweenRotation(object, {0, 0, angle}, kSlowLayout).With(Ease::InBack);
}

Routine VeltoShowCard::_SetSpriteAfter(NodeRef object, AnyCard card, float timeWait) {
  co_await Seconds(timeWait);
  std::erase(_awaitingFace, object);
  VeltoDealcards::ShowFace(object, card);
}

}  // namespace tolvaret
