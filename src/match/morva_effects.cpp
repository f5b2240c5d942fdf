// The effects that only Morva has: skip-everyone, the flip, and the two drawing wilds with their challenge.
#include "bots/bot_play_card.h"
#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "match/table_side.h"
#include "table/chat_text.h"
#include "table/show_card.h"

namespace tolvaret {
namespace {

constexpr float kShortestThought = 0.5f, kLongestThought = 2;  // of a bot that may challenge
constexpr int kWildDraw = 2;
constexpr int kFailedChallengeDraw = 2;  // on top of the wild's own penalty

// The pause after each card that is drawn in search of a colour.
constexpr double kHumanSearchPace = 0.52;
constexpr double kBotSearchPace = 0.1;
constexpr double kCaughtOutPace = 0.42;  // added for a player whose wild was challenged with success

constexpr float kNearlyEdgeOn = 80;  // degrees; a card that is quite edge-on could not be tapped
constexpr float kTurnOverTime = 0.35f;

/// Swings a card, whose face has just changed, back down from its edge.
void TurnOver(const NodeRef& object) {
  CompleteTweens(object);
  const Vec3 rest = object->Rotation();
  object->SetRotation({0, kNearlyEdgeOn, rest.z});
  TweenRotation(object, rest, kTurnOverTime).With(Ease::InOutSine);
}

/// The card of the colour in play that a search had drawn and not yet laid when it was interrupted. While the answer is
/// stored only the search draws, so that is the card drawn last.
MaybeCard SearchedCard(Seat drawer) {
  const std::vector<int>& drawn = DrawPile().GetCardWithDrawn();
  if (drawn.empty()) return std::nullopt;
  const AnyCard last = AnyCard(PlayingMode(), drawn.back()).OnSide(Data().GetSideCardPlaying());
  const CardList hand = Hands().GetListCardUser(drawer);
  if (last.Color() != ColorInPlay() || std::ranges::find(hand, last) == hand.end()) return std::nullopt;
  return last;
}

/// A drawing wild is a bluff when its player could have followed the colour instead.
bool WildWasBluff() {
  return VeltoGameLogic::ContainSameColor(Hands().GetListCardUser(VeltoRoundManager::GetPreviousTurn()),
                                          VeltoGameLogic::GetLastColorMorvaCardToPlay());
}

}  // namespace

void VeltoGamePlayManager::_CheckSkipEveryOneTurn() {
  const Seat firstVictim = VeltoRoundManager::GetPlayerTurn();
  do {
    Start(_MoveSkipImageToPlayer(ColorInPlay()));
    ++SceneComponent<VeltoBotPlayCard>().StackCantPlay[_LoseTurn()];
  } while (VeltoRoundManager::GetNextTurn() != firstVictim);
}

void VeltoGamePlayManager::_CheckFlip() {
  const VeltoMorvaSide side = DarkSideUp() ? VeltoMorvaSide::LightSide : VeltoMorvaSide::DarkSide;
  Data().SetSideCardPlaying(side);
  Hands().ChangeSide();
  for (PlayedCard& played : _CardPlayed) played.card = played.card.OnSide(side);
  SceneComponent<VeltoShowCard>().UpdateImageCard();
  for (const PlayedCard& played : _CardPlayed) {
    VeltoDealcards::ShowFace(played.object, played.card);
    TurnOver(played.object);
  }
  for (const NodeRef& object : DictCardImage()) TurnOver(object);
  VeltoPlayCard::TintBadges(LastCardPlayObject(), kWhite);

  // The face that comes up has no effect of its own; a wild carries the colour over.
  const AnyCard top = *LastCardPlay();
  Data().SetLastCardPlay(GetIndexLastCardPlay());
  SetCardIsChange(false);
  VeltoRoundManager::SetColorPlay(top.Color().value_or(OnSideInPlay(ColorInPlay())));
  SortCard();
}

Routine VeltoGamePlayManager::_OfferChallenge() {
  // An answer that an interruption caught in the middle of its search stands.
  const std::optional<bool> given = Data().GetChallengeAnswer();
  bool accept = given.value_or(false);
  if (!given && VeltoRoundManager::GetPlayerTurn() == Player) {
    co_await _AskForChallenge();
    accept = _choices.challenged;
  } else if (!given) {
    accept = VeltoGameLogic::GetChallenge();
    co_await Seconds(Rng().Float(kShortestThought, kLongestThought));
  }
  // Stored with the first card that it costs, until the effect ends.
  Data().SetChallengeAnswer(accept);
  co_await _ChallengeMorvaRules(accept, given.has_value());
}

Routine VeltoGamePlayManager::_ChallengeMorvaRules(bool Accept, bool resumed) {
  // The wild's player only ever gains cards in the search, so a second look gives the same verdict.
  const bool caught = Accept && WildWasBluff();
  if (DarkSideUp()) {
    co_await _CheckWildDrawColor(caught, Accept, resumed);
  } else {
    _CheckWildDraw2(caught, Accept);
  }
  co_await NextFrame();
}

void VeltoGamePlayManager::_CheckWildDraw2(bool caught, bool Challenge) {
  if (!Challenge) {
    _SkipAndDraw(kWildDraw);
  } else if (caught) {
    _Penalise(VeltoRoundManager::GetPreviousTurn(), kWildDraw);
    SetCardIsChange(false);
  } else {
    _Penalise(VeltoRoundManager::GetPlayerTurn(), kWildDraw + kFailedChallengeDraw);
    Start(_MoveSkipImageToPlayer(ColorInPlay()));
    _LoseTurn();
  }
}

/// The victim, or the wild's player when caught out, draws until the chosen colour comes, and lays that card. The
/// effect stays pending until then, so that an interruption resumes the search.
Routine VeltoGamePlayManager::_CheckWildDrawColor(bool caught, bool Challenge, bool resumed) {
  const Seat drawer = caught ? VeltoRoundManager::GetPreviousTurn() : VeltoRoundManager::GetPlayerTurn();
  const double pace = (drawer == Player ? kHumanSearchPace : kBotSearchPace) + (caught ? kCaughtOutPace : 0);
  _Complain(ChatLine::No);

  int drawn = 0;
  MaybeCard found = resumed ? SearchedCard(drawer) : std::nullopt;
  while (!found) {
    const MaybeCard card = Dealer().DrawCardAllPlayer(drawer);
    if (!card) break;
    ++drawn;
    ++SceneComponent<VeltoBotPlayCard>().StackDraw[drawer];
    co_await Seconds(pace);
    if (card->Color() == ColorInPlay()) found = card;
  }
  if (found && drawer == Player) {
    _PlayLastMorvaCard(*found);
  } else if (found) {
    SceneComponent<VeltoBotPlayCard>().PlayCardSameColor(drawer, found->As<Morva>());
  }
  SetCardIsChange(false);  // the card just laid has no effect

  const bool failed = Challenge && !caught;
  if (!failed && drawn > 0) EffectDrawCard(drawer, drawn);
  if (caught) co_return;

  VeltoRoundManager::SetTurnStage(TurnStage::Moved);  // that card was the victim's turn
  if (failed) _Owe(drawer, kFailedChallengeDraw);
  co_await Seconds(kBotDrawPace);
  if (failed) {
    if (!Hands().CheckOutOfCard(true)) EffectDrawCard(drawer, drawn + kFailedChallengeDraw);
    Start(_DrawCard(drawer, kFailedChallengeDraw));  // from an empty pile it writes them off
    co_await Seconds(kBotDrawPace);
  }
  _NextTurnPlayer();
}

/// Takes the card drawn last, which sorting has moved from the end of the hand.
void VeltoGamePlayManager::_PlayLastMorvaCard(AnyCard card) {
  WaiveCall();
  _MoveCardWhenClickPlayButton(card);
  _LayOutHand();
}

}  // namespace tolvaret
