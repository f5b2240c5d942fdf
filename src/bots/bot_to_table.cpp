// A bot's card on its way to the pile.
#include <algorithm>

#include "bots/bot_play_card.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/round_manager.h"

namespace tolvaret {
namespace {

// A card leaves the hand at `start` degrees and lands within `spread` of that.
struct Throw {
  float start = 0;
  float spread = 0;
};
constexpr PerSeat<Throw> kThrows{{{{}, {-90, 45}, {-180, 45}, {90, 45}, {}, {}}}};

// What a discard card takes along: the rest of its colour, in the order of the deck.
CardList Companions(Seat bot, AnyCard discard) {
  CardList cards = Hands().GetListCardUser(bot);
  std::erase_if(cards, [&](AnyCard card) { return card == discard || !VeltoGameLogic::SameColor(card, discard); });
  std::ranges::sort(cards, {}, &AnyCard::Index);
  return cards;
}

}  // namespace

void VeltoBotPlayCard::PlayCardSameColor(Seat playerPosition, VeltoMorvaCard CardBeat) {
  if (CardBeat.Color() != ColorInPlay()) return;
  StackDraw[playerPosition] = 0;
  _MoveToTable(playerPosition, CardBeat);
}

void VeltoBotPlayCard::_MoveToTable(Seat bot, AnyCard card) {
  if (const auto color = card.Color()) VeltoRoundManager::SetColorPlay(*color);
  VeltoSoundManager::Instance().PlayPlaceEffect();
  if (VeltoGameLogic::IsDiscardAllCard(card) || VeltoGameLogic::IsDiscardColor(card)) {
    for (const AnyCard companion : Companions(bot, card)) _Lay(bot, companion);
  }
  _CheckStackDraw();

  _Lay(bot, card);
  StackDraw[bot] = 0;
  Match().SetCardIsChange(true);
  if (VeltoGameLogic::IsWild(card)) VeltoGameLogic::SetColorTurnBot(bot);
}

float VeltoBotPlayCard::_DefaultRotate(Seat bot) { return kThrows[bot].start; }

float VeltoBotPlayCard::_GetVectorRotate(Seat bot) {
  return _DefaultRotate(bot) + Rng().Float(-kThrows[bot].spread, kThrows[bot].spread);
}

void VeltoBotPlayCard::_Lay(Seat bot, AnyCard card) {
  const NodeRef object = Dealer().MakeBotCardObject(bot);
  object->SetAngle(_DefaultRotate(bot));
  Match().LayCard(bot, card, object, _GetVectorRotate(bot));
}

}  // namespace tolvaret
