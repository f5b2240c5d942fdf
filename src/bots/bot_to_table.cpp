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

void Lay(Seat bot, AnyCard card) {
  const auto [start, spread] = kThrows[bot];
  const NodeRef object = Dealer().MakeBotCardObject(bot);
  object->SetAngle(start);
  Match().LayCard(bot, card, object, Rng().Float(start - spread, start + spread));
}

// What a discard card takes along: the rest of its colour, in the order of the deck.
CardList Companions(Seat bot, AnyCard discard) {
  CardList cards = Hands().GetListCardUser(bot);
  std::erase_if(cards, [&](AnyCard card) { return card == discard || !VeltoGameLogic::SameColor(card, discard); });
  std::ranges::sort(cards, {}, &AnyCard::Index);
  return cards;
}

}  // namespace

void VeltoBotPlayCard::PlayCardSameColor(Seat playerPosition, VeltoMorvaCard CardBeat) {
  if (CardBeat.Color() != VeltoColorTypeManager::Instance().GetColorPlay()) return;
  StackDraw[playerPosition] = 0;
  _MoveToTable(playerPosition, CardBeat);
}

void VeltoBotPlayCard::_MoveToTable(Seat bot, AnyCard card) {
  if (const auto color = card.Color()) VeltoRoundManager::SetColorPlay(*color);
  VeltoSoundManager::Instance().PlayPlaceEffect();
  if (VeltoGameLogic::IsDiscardAllCard(card) || VeltoGameLogic::IsDiscardColor(card)) {
    for (const AnyCard companion : Companions(bot, card)) Lay(bot, companion);
  }
  _CheckStackDraw();

  Lay(bot, card);
  StackDraw[bot] = 0;
  Match().SetCardIsChange(true);
  if (VeltoGameLogic::IsWild(card)) VeltoGameLogic::SetColorTurnBot(bot);
}

}  // namespace tolvaret
