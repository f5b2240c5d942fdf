// The pile in the middle of the table, onto which the cards are played.
#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

constexpr std::size_t kCardsRemembered = 10;  // a flip turns these over; the older ones lie hidden under them
constexpr float kFlight = 0.4f;
constexpr float kScatter = 15;
constexpr double kJoinsPileAfter = 0.1;  // until then the card keeps its hand's sorting order
constexpr float kPulse = 0.2f;
constexpr float kPileCardScale = 0.45f;

}  // namespace

MaybeCard VeltoGamePlayManager::LastCardPlay() const {
  return _CardPlayed.empty() ? MaybeCard() : _CardPlayed.back().card;
}

NodeRef VeltoGamePlayManager::LastCardPlayObject() const {
  return _CardPlayed.empty() ? NodeRef() : _CardPlayed.back().object;
}

// The list is trimmed before the store is updated: an eleventh card pushes out the oldest, and ten
// remain.
void VeltoGamePlayManager::AddCardPlayed(const NodeRef& object, AnyCard card) {
  _CardPlayed.push_back({object, card});
  if (_CardPlayed.size() > kCardsRemembered) _CardPlayed.pop_front();
  Data().SetLastCardPlay(GetIndexLastCardPlay());
}

void VeltoGamePlayManager::LayCard(Seat seat, AnyCard card, const NodeRef& object, float angle) {
  // Must be read before AddCardPlayed, after which the last object is the new card itself.
  if (const NodeRef covered = LastCardPlayObject()) {
    covered->SetTint(kGreyedCard);
    UpdateColorIconCard(covered);
  }

  VeltoDealcards::ShowFace(object, card);
  KillTweens(object);
  object->SetParent(_panel._ScaleManager);
  const float x = Rng().Float(-kScatter, kScatter);
  const float y = Rng().Float(-kScatter, kScatter);
  TweenPosition(object, {x, y}, kFlight);
  TweenRotation(object, {0, 0, angle}, kFlight);
  Start(PlayCardScale(object));
  // The layer is read now and not after the wait, so a card laid within that tenth of a second
  // still gets a higher one: 30 for this card, 31 for the next.
  Start(SetLayerAfter(object, VeltoRoundManager::GetLayerCardObject(), kJoinsPileAfter));
  VeltoRoundManager::IncreaseLayerCardObjectByOne();

  AddCardPlayed(object, card);
  VeltoRoundManager::SetLastTurn(seat);
  // Comes last because RemoveCard triggers the alert check, by which time the pile and the last
  // turn already show this move.
  Hands().RemoveCard(seat, card);
}

// Grows for 0.2 s and shrinks for 0.2 s, which together fill the 0.4 s of the flight. The node is
// taken by value because the routine outlives the call that started it.
Routine VeltoGamePlayManager::PlayCardScale(NodeRef Obj) {
  TweenScale(Obj, 1, kPulse);
  co_await Seconds(kPulse);
  TweenScale(Obj, kPileCardScale, kPulse);
}

Routine VeltoGamePlayManager::SetLayerAfter(NodeRef obj, int layer, double timeWait) {
  co_await Seconds(timeWait);
  obj->SetOrder(layer);
}

}  // namespace tolvaret
