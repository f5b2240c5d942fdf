/*
 * Draws cards into the hands and shows them moving. A press on the pile or the Gorrin launcher
 * goes through DeckButton, which asks the match for leave and then branches by mode: a rolled
 * number of cards, the slot popup, or one card. DrawCardAllPlayer(Seat) takes a card for a hand
 * and makes its object under the seat's anchor; the human's object goes to the match, while a
 * bot's is destroyed after a short flight.
 */
#include "match/dealcards.h"

#include "core/card_faces.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

constexpr float kBotCardScale = 0.4f;
constexpr float kBotDrawFlight = 0.3f;
// Just under kBotDrawFlight, so the card is gone 0.02 seconds before it would come to rest.
constexpr double kBotDrawGoneAfter = 0.28;
constexpr float kTradeFlight = 0.5f;
constexpr int kMostGorrinCards = 2;  // for one press

}  // namespace

VeltoDealcards::VeltoDealcards(Node& node)
    : Component(node),
      _DeckDrawButton(Find("pile")),
      _GorrinLauncher(Find("gorrin-launcher")),
      _ScaleManager(Find("centre")),
      _EffectPartical(Find("first-card-burst")) {
  _anchors[Player] = Find("hand");
  for (const Seat bot : kBotSeats) _anchors[bot] = Find("cards" + std::to_string(SeatIndex(bot)));
  _launcher.body = Find("tuvesh-launcher");
  _launcher.slots = FindAll("tuvesh-slot");
  _DeckDrawButton->button().OnClick = _GorrinLauncher->button().OnClick = [this] { DeckButton(); };
}

void VeltoDealcards::OnStart() {
  _LauncherOrDeck();
  SwitchDeckButtonEnable(false);
}

/// The Gorrin launcher stands in for the draw pile; the Tuvesh launcher stands beside it.
void VeltoDealcards::_LauncherOrDeck() {
  const bool gorrin = PlayingMode() == VeltoGameType::GORRIN;
  _GorrinLauncher->SetActive(gorrin);
  // Only the picture is hidden: the pile's node is still needed, as MakeCardObject instantiates
  // cards from it in every mode.
  Find("pile-picture")->SetActive(!gorrin);
  _launcher.body->SetActive(PlayingMode() == VeltoGameType::TUVESH);
}

std::string VeltoDealcards::GetSpriteCardPackUsing(int index) {
  return AnyCard(PlayingMode(), index).Visit([](auto card) { return FacePicture(card); });
}

void VeltoDealcards::ShowFace(const NodeRef& object, AnyCard card) {
  object->image().SetPicture(GetSpriteCardPackUsing(card.Index()));
  Match().UpdateIconCard(object, card);
}

NodeRef VeltoDealcards::MakeCardObject(const NodeRef& parent) const {
  NodeRef object = _DeckDrawButton->Instantiate("card");
  object->SetParent(parent);
  object->SetTouchable(false);
  VeltoPlayCard::SetEnabled(object, false);
  return object;
}

// Place and scale match the end of _FlyToBot, so the card starts where drawn ones vanish.
NodeRef VeltoDealcards::MakeBotCardObject(Seat bot) const {
  NodeRef object = MakeCardObject(_anchors[bot]);
  object->SetPosition({});
  object->SetScale(kBotCardScale);
  object->SetOrder(kHandOrder);
  return object;
}

// For show only: one card back flies each way, and no hand changes here.
void VeltoDealcards::TradeHandBotEffect(Seat lhs, Seat rhs) {
  const auto send = [this](Seat from, Seat to) {
    const NodeRef object = MakeBotCardObject(from);
    TweenWorldPosition(object, _anchors[to]->WorldPosition(), kTradeFlight);
    Start(_ShowOff(object, kTradeFlight));
  };
  send(lhs, rhs);
  send(rhs, lhs);
}

void VeltoDealcards::DeckButton() {
  VeltoGamePlayManager& match = Match();
  // The match may refuse the press, so this comes before the roll, the sound and the popup.
  if (!match.BeginHumanDraw()) return;
  if (PlayingMode() == VeltoGameType::GORRIN) {
    PressGorrinLauncher();
    Start(_DrawCardAllPlayer(RollGorrinPress()));
    return;
  }

  PlayEffect(SoundEffect::Draw);
  if (PlayingMode() == VeltoGameType::TUVESH) {
    VeltoPlayCard::ResetPostion();
    match.ShowChooseTuveshLauncherPopup();
  } else {
    DrawCardAllPlayer(Player);
    match.OfferAfterDrawChoice();
  }
}

void VeltoDealcards::SwitchDeckButtonEnable(bool status) {
  EnableDeckButton(status);
  EnableGorrinLauncherButton(status);
}

MaybeCard VeltoDealcards::DrawCardAllPlayer(Seat position) {
  // Checked before an object is made, so that a draw which gives nothing leaves no stray card
  // under the anchor.
  if (!Data().CheckActive(position) || DrawPile().GetCardInDeck() == 0) return std::nullopt;
  if (_GorrinLauncher->Active()) _GorrinLauncher->animator().SetTrigger("Fire");

  const NodeRef object = MakeCardObject(_anchors[position]);
  if (position == Player) {
    const MaybeCard card = Match().Guide ? Hands().GetOneCardGuide(Player) : Hands().GetOneCard(Player, false);
    Match().InsertCard(*card, object);
    return card;
  }
  PlayEffect(SoundEffect::Draw);
  _HandToBot(object);
  // The flag depends on who follows the seat on turn at this moment, not on `position`, so moving
  // the turn before a draw can change it.
  return Hands().GetOneCard(position, VeltoRoundManager::GetNextTurn() == Player);
}

int VeltoDealcards::RollGorrinPress() { return Rng().Int(0, kMostGorrinCards); }

void VeltoDealcards::PressGorrinLauncher() {
  PlayClick();
  _GorrinLauncher->animator().SetTrigger("Fire");
}

/// The cards still to come are stored as owed, like a penalty's, so that a resumed match gives the rest.
Routine VeltoDealcards::_DrawCardAllPlayer(int count) {
  if (count > 0) PlayEffect(SoundEffect::Draw);
  // Replaces the stored debt instead of adding to it. A roll of 2 stores 2, then 1, then 0, unless
  // the cards run out; a roll of 0 skips the loop and goes straight to the choice.
  Data().SetCardsOwed(Player, count);
  for (int left = count; left > 0; --left) {
    DrawCardAllPlayer(Player);
    const bool dry = Hands().CheckOutOfCard(true);
    Data().SetCardsOwed(Player, dry ? 0 : left - 1);
    if (dry) break;
    co_await Seconds(kHumanDrawPace);
  }
  Match().OfferAfterDrawChoice();
}

// The object is taken by value because the coroutine still needs its reference after the wait,
// when the caller's may be gone.
Routine VeltoDealcards::_ShowOff(NodeRef object, double time) {
  co_await Seconds(time);
  object->Destroy();
}

void VeltoDealcards::_FlyToBot(const NodeRef& object, float seconds) {
  object->SetOrder(kHandOrder);
  TweenSpin(object, 360, seconds);
  TweenScale(object, kBotCardScale, seconds);
  TweenPosition(object, {}, seconds);
}

void VeltoDealcards::_HandToBot(const NodeRef& object) {
  _FlyToBot(object, kBotDrawFlight);
  Start(_ShowOff(object, kBotDrawGoneAfter));
}

}  // namespace tolvaret
