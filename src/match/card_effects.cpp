// What the top card does to the seat that has just come on turn, its victim. An effect acts once, while CardIsChange is
// set, and moves the turn in the same frame in which it clears that; its penalty cards follow one by one, and are
// stored as owed until they have come.
#include <algorithm>
#include <array>

#include "bots/bot_play_card.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/table_side.h"
#include "table/chat_text.h"
#include "table/game_play_effect.h"

namespace tolvaret {
namespace {

constexpr double kPauseAroundEffect = 0.4;
constexpr double kPauseAfterPlainCard = 0.3;
constexpr double kPauseForLauncherWild = 0.3;

}  // namespace

Routine VeltoGamePlayManager::_ApplyTopCard() {
  using enum CardKind;
  const CardKind kind = LastCardPlay()->Kind();
  if (_CardIsChange && (kind == WildDrawTwo || kind == WildDrawColor)) {
    co_await _OfferChallenge();
  } else if (kind == Number || kind == SkipEveryone || kind == Flip) {
    _RulesPlaying();
    co_await Seconds(kPauseAfterPlainCard);
  } else {
    co_await Seconds(kPauseAroundEffect);
    _RulesPlaying();
    co_await Seconds(kPauseAroundEffect);
    if (kind == WildTuvesh) co_await Seconds(kPauseForLauncherWild);
  }
}

void VeltoGamePlayManager::_RulesPlaying() {
  if (!_CardIsChange) return;
  using enum CardKind;
  switch (LastCardPlay()->Kind()) {
    case Skip: _CheckSkipTurn(); break;
    case SkipEveryone: _CheckSkipEveryOneTurn(); break;
    case Flip: _CheckFlip(); break;
    case DrawOne: _CheckDraw1(); break;
    case DrawTwo: _CheckDraw2(); break;
    case DrawFive: _CheckDraw5(); break;
    case WildDrawFour: _CheckWildDraw4(); break;
    case Hit2: _CheckHit2(); break;
    case WildHitFire: _CheckWildAllFire(); break;
    case WildAllHit: _CheckWildAllHit(); break;
    case WildTuvesh: _CheckWildTuvesh(); break;
    default: break;  // has no effect, or had it when it was played
  }
}

void VeltoGamePlayManager::_CheckSkipTurn() {
  _Complain(ChatLine::One);
  ++SceneComponent<VeltoBotPlayCard>().StackCantPlay[VeltoRoundManager::GetPlayerTurn()];
  _DoSkip();
}

void VeltoGamePlayManager::_DoSkip() {
  Start(SceneComponent<VeltoGamePlayEffect>().SkipCenter());
  Start(_MoveSkipImageToPlayer(ColorInPlay()));
  ++SceneComponent<VeltoBotPlayCard>().StackDraw[_LoseTurn()];
}

void VeltoGamePlayManager::_CheckDraw1() {
  Start(_MoveDraw1ImageToPlayer(ColorInPlay()));
  const Seat victim = _LoseTurn();
  if (PlayingMode() == VeltoGameType::TUVESH) {
    Start(Dealer().DrawCardToTuveshBot(victim));
  } else {
    _Penalise(victim, 1);
  }
}

void VeltoGamePlayManager::_CheckDraw2() {
  Start(SceneComponent<VeltoGamePlayEffect>().DrawTwoCenter());
  _SkipAndDraw(2);
}

void VeltoGamePlayManager::_CheckWildDraw4() { _SkipAndDraw(4); }

void VeltoGamePlayManager::_CheckDraw5() {
  Start(_MoveDraw5ImageToPlayer(ColorInPlay()));
  _Complain(ChatLine::No);
  _Penalise(_LoseTurn(), 5);
}

void VeltoGamePlayManager::_CheckHit2() {
  Dealer().PressGorrinLauncher();
  const int first = VeltoDealcards::RollGorrinPress();
  _SkipAndDraw(first + VeltoDealcards::RollGorrinPress());
}

void VeltoGamePlayManager::_CheckWildAllFire() {
  Dealer().PressGorrinLauncher();
  _SkipAndDraw(Rng().Int(1, 2));
}

/// The turn goes once round the table, and the first victim keeps it.
void VeltoGamePlayManager::_CheckWildAllHit() {
  const Seat firstVictim = VeltoRoundManager::GetPlayerTurn();
  while (VeltoRoundManager::GetNextTurn() != firstVictim) {
    Dealer().PressGorrinLauncher();
    _Penalise(VeltoRoundManager::GetPlayerTurn(), VeltoDealcards::RollGorrinPress());
    _NextTurnPlayer();
  }
  _NextTurnPlayer();
  SetCardIsChange(false);
}

void VeltoGamePlayManager::_CheckWildTuvesh() { Start(Dealer().FillTuveshLauncher(_LoseTurn())); }

void VeltoGamePlayManager::_SkipAndDraw(int count) {
  Start(_MoveSkipImageToPlayer(ColorInPlay()));
  if (count > 0) _Complain(ChatLine::No);
  _Penalise(_LoseTurn(), count);
}

/// Spends the effect on the seat on turn, and answers with that seat.
Seat VeltoGamePlayManager::_LoseTurn() {
  const Seat victim = VeltoRoundManager::GetPlayerTurn();
  _NextTurnPlayer();
  SetCardIsChange(false);
  return victim;
}

void VeltoGamePlayManager::_Complain(ChatLine line) {
  const ChatLine said = Rng().Int(0, 1) == 0 ? line : ChatLine::WhyAlwaysMe;
  SceneComponent<VeltoChatText>().BadChatBot(VeltoRoundManager::GetPlayerTurn(), said);
}

void VeltoGamePlayManager::_Penalise(Seat seat, int count) {
  if (DrawPile().GetCardInDeck() == 0) return;
  EffectDrawCard(seat, count);
  _Owe(seat, count);
  Start(_DrawCard(seat, count));
}

/// The debt is stored in the frame that makes it due, and each card is taken off it in the frame in which it comes.
void VeltoGamePlayManager::_Owe(Seat seat, int count) { Data().SetCardsOwed(seat, Data().GetCardsOwed(seat) + count); }

/// Draws cards that are owed. An empty pile writes off the rest.
Routine VeltoGamePlayManager::_DrawCard(Seat playerPosition, int numberCard) {
  SceneComponent<VeltoBotPlayCard>().StackDraw[playerPosition] += numberCard;
  ++_penaltyDraws;
  for (int left = numberCard; left > 0; --left) {
    const bool drawn = Dealer().DrawCardAllPlayer(playerPosition).has_value();
    _Owe(playerPosition, drawn ? -1 : -left);
    if (!drawn) break;
    if (left > 1) co_await Seconds(playerPosition == Player ? kHumanDrawPace : kBotDrawPace);
  }
  --_penaltyDraws;
}

bool VeltoGamePlayManager::_DrawOwedCards() {
  bool any = false;
  for (const Seat seat : kSeats) {
    const int owed = Data().GetCardsOwed(seat);
    if (owed <= 0) continue;
    any = true;
    EffectDrawCard(seat, owed);
    Start(_DrawCard(seat, owed));
  }
  return any;
}

bool VeltoGamePlayManager::Acts(AnyCard card) {
  using enum CardKind;
  constexpr std::array kActing{Reverse,      Skip,        SkipEveryone,  Flip, DrawOne,     DrawTwo,    DrawFive,
                               WildDrawFour, WildDrawTwo, WildDrawColor, Hit2, WildHitFire, WildAllHit, WildTuvesh};
  return std::ranges::find(kActing, card.Kind()) != kActing.end();
}

bool VeltoGamePlayManager::_EffectIsDue() const {
  return _CardIsChange && VeltoRoundManager::GetTurnStage() == TurnStage::ToMove && Acts(*LastCardPlay());
}

}  // namespace tolvaret
