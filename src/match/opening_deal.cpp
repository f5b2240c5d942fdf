// The dealer's part in opening a match: the deal and the first card.
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "table/show_card.h"
#include "table/show_card_bot.h"

namespace tolvaret {
namespace {

constexpr double kDealPace = 0.1;
constexpr float kDealFlight = 0.6f;
constexpr double kLastCardLands = 0.48;

constexpr float kFirstCardFlight = 0.5f;
constexpr double kFlipStarts = 0.375;
constexpr float kFlipTime = 0.5f;
// This is 0.0625 s into the half-second flip, an eighth of it. OutCirc has then covered sqrt(1 -
// 0.875 * 0.875), about 0.48, so some 93 of the 180 degrees are left and the card is nearly
// edge-on.
constexpr double kFaceShows = 0.4375;

/// A card that needs a player to have laid it cannot open a match.
bool MayOpen(AnyCard card) {
  using enum CardKind;
  return card.Kind() != WildDrawFour && card.Kind() != WildDrawTwo && card.Kind() != TradeHands;
}

}  // namespace

Routine VeltoDealcards::DealCardAllPlayer() {
  std::vector<NodeRef> botCards;
  PerSeat<NodeRef> stacks;  // a card of each bot's that has landed by the end
  int dealt = 0;
  DrawPile().UpdateCardInDeck(dealt);
  for (int pass = 1; pass <= VeltoPlayerManager::kCardsDealt; ++pass) {
    for (const Seat seat : kSeats) {
      if (!Data().CheckActive(seat)) continue;
      PlayEffect(SoundEffect::Deal);
      const NodeRef object = MakeCardObject(_anchors[seat]);
      if (seat == Player) {
        Match().AddDealtCard(object);
        SceneComponent<VeltoShowCard>().UpdatePositionDealCard(pass == VeltoPlayerManager::kCardsDealt);
      } else {
        _FlyToBot(object, kDealFlight);
        botCards.push_back(object);
        if (!stacks[seat]) stacks[seat] = object;
      }
      // The count goes up here, so the first card gets kHandOrder + 0 and the deck update below
      // then receives 1. Later cards lie above earlier ones.
      object->SetOrder(kHandOrder + dealt++);
      co_await Seconds(kDealPace);
      DrawPile().UpdateCardInDeck(dealt);
    }
  }

  // The last flight began 0.1 s ago, so after this wait it has run 0.58 of its 0.6 s.
  co_await Seconds(kLastCardLands);
  // The fans open from the stack objects, which are also in botCards, so this must come before
  // those are destroyed. A bot without a seat has no stack and takes the other branch.
  for (const Seat bot : kBotSeats) {
    if (stacks[bot])
      SceneComponent<VeltoShowCardBot>().OpenFromStack(bot, *stacks[bot]);
    else
      SceneComponent<VeltoShowCardBot>().UpdateDegreeCard(bot);
  }
  for (const NodeRef& object : botCards) object->Destroy();
  co_await Seconds(kDealPace);
  for (const NodeRef& object : Match().DictCardImage()) object->button().SetEnabled(true);
}

Routine VeltoDealcards::FirstCard() {
  for (bool first = true;; first = false) {
    // The pile has to hold a card here, because the result is dereferenced at once.
    const AnyCard card = *DrawPile().GetOneCard(false);
    const NodeRef object = _TurnUp();
    // A card that may not open stays on the table without being recorded as played, and the next
    // one is raised a layer to cover it.
    if (!first) {
      VeltoRoundManager::IncreaseLayerCardObjectByOne();
      object->SetOrder(VeltoRoundManager::GetLayerCardObject());
    }
    co_await Seconds(kFaceShows);
    ShowFace(object, card);
    if (MayOpen(card)) {
      _AcceptFirstCard(object, card);
      co_return;
    }
  }
}

Routine VeltoDealcards::GetFirstCardGuide() {
  co_await Seconds(0.01);
  const AnyCard card = *DrawPile().GetOneCardGuide();
  const NodeRef object = _TurnUp();
  co_await Seconds(kFaceShows);
  ShowFace(object, card);
  _AcceptFirstCard(object, card);
}

void VeltoDealcards::InitLastCardPlay() {
  // The card is rebuilt from the mode, the stored index and the stored side, then laid in place
  // without flight or flip.
  const AnyCard card = AnyCard(PlayingMode(), Data().GetLastCardPlay()).OnSide(Data().GetSideCardPlaying());
  const NodeRef object = MakeCardObject(_ScaleManager);
  object->SetPosition({});
  ShowFace(object, card);
  Match().AddCardPlayed(object, card);
}

NodeRef VeltoDealcards::_TurnUp() {
  NodeRef object = MakeCardObject(_ScaleManager);
  TweenPosition(object, {}, kFirstCardFlight);
  Start(_FlipCardAfter(object));
  return object;
}

Routine VeltoDealcards::_FlipCardAfter(NodeRef object) {
  co_await Seconds(kFlipStarts);
  object->SetRotation({0, 180, 0});
  // A quick start has the card edge-on by the time its face arrives, which would otherwise show mirrored.
  TweenRotation(object, {}, kFlipTime).With(Ease::OutCirc);
}

void VeltoDealcards::_AcceptFirstCard(const NodeRef& object, AnyCard card) {
  _EffectPartical->Get<Particles>().Play();
  // _DealMatch polls LastCardPlay and goes on once there is a card. The colour is set below
  // without a wait in between, so that routine does not meet the card before its colour.
  Match().AddCardPlayed(object, card);
  const VeltoColorType color = card.Color() ? *card.Color() : Rng().Pick(Classic::kSuits).color;
  // Set twice, the colour of an opening wild is also the previous colour.
  if (VeltoGameLogic::IsWild(card)) VeltoColorTypeManager::Instance().SetColorPlay(color);
  VeltoRoundManager::SetColorPlay(color);
  VeltoRoundManager::IncreaseLayerCardObjectByOne();
}

}  // namespace tolvaret
