// The deciding half of VeltoGameLogic: shows the match to the card choice and the estimates, and lets the assist in.
#include "bots/card_choice.h"
#include "bots/cheat_manager.h"
#include "core/data_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/round_manager.h"
#include "match/score.h"

namespace tolvaret {
namespace {

// Only `own` follows from the seat passed in. The other four are asked for without it, so they
// describe the match as it stands at the moment of the call.
HandSizes SizesSeenBy(Seat bot) {
  const VeltoPlayerManager& hands = Hands();
  return {.own = hands.GetSizeCard(bot),
          .next = hands.GetSizeCardNextPlayer(),
          .previous = hands.GetSizeCardPreviousPlayer(),
          .least = hands.GetCardLeast(),
          .last = hands.GetSizeCard(VeltoRoundManager::GetLastTurn())};
}

// The assist touches a bot's decision only when the turn would go to the human player next.
bool AssistStepsIn() { return VeltoRoundManager::GetNextTurn() == Player && VeltoCheatManager::IsCheat(); }

}  // namespace

// Visit supplies the top card's family, so one body serves all four. An empty answer makes
// PlayCardAI draw, or pass if the bot has drawn already.
MaybeCard VeltoGameLogic::GetCardToPlay(Seat playerPosition, AnyCard lastCardPlay) {
  return lastCardPlay.Visit([&]<class F>(Card<F> top) -> MaybeCard {
    const TableView<F> table{.hand = Hands().GetCollectionCardUser<F>(playerPosition),
                             .top = top,
                             .color = ColorInPlay(),
                             .CardIsChange = Match().CardIsChange(),
                             .sizes = SizesSeenBy(playerPosition)};
    FairDice dice(Rng());
    const CardChoice<F> choice(table, dice);

    Collection<F> playable = choice.GetListCard();
    // The assist narrows the list before the choice is made. If it leaves nothing, GetCardToPlay
    // finds no card, just as with a hand that has no match.
    if (AssistStepsIn()) playable = VeltoCheatManager::Instance().GetGoodCardsFitWith(playable);
    return choice.GetCardToPlay(playable);
  });
}

void VeltoGameLogic::SetColorTurnBot(Seat playerPosition) {
  const CardList& hand = Hands().GetListCardUser(playerPosition);
  const auto assistedColor = [&]<class F>(F) {
    return VeltoCheatManager::GetColorCheat(CollectionOf<F>(hand), Data().GetSideCardPlaying());
  };
  // _MoveToTable comes here after laying a wild. Without the assist, the colour is worked out from
  // the bot's hand alone.
  VeltoRoundManager::SetColorPlay(AssistStepsIn() ? WithPlayingFamily(assistedColor)
                                                  : VeltoScore::GetPointCardColorHighest(hand));
}

bool VeltoGameLogic::GetChallenge() {
  FairDice dice(Rng());
  const float estimate = VeltoEstimate(SizesSeenBy(VeltoRoundManager::GetPlayerTurn()), dice).EstimateChallenge();
  // The estimate is a percentage: at 30, a roll of 29 challenges and a roll of 30 does not.
  return dice.Percent() < estimate;
}

}  // namespace tolvaret
