// The end of a match: the places, the result screen, the records, and the ways out of the scene.
#include <array>

#include "core/analytics.h"
#include "core/data_manager.h"
#include "core/loading_page.h"
#include "core/rating.h"
#include "core/sound_manager.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "match/rank.h"
#include "match/score.h"
#include "table/chat_icon.h"
#include "table/chat_text.h"
#include "table/exit_game_play.h"
#include "table/game_result.h"

namespace tolvaret {
namespace {

using Places = std::vector<Seat>;  // the winner first

constexpr int kTutorialDone = 5;  // the step at which the menu pays for it
constexpr double kPauseAfterTutorial = 1.5;
constexpr double kPauseBeforeResult = 1;

constexpr int kReactionPercent = 70;
constexpr std::array kWinnerFaces{VeltoNameEmoji::Happy, VeltoNameEmoji::Like, VeltoNameEmoji::Clasp,
                                  VeltoNameEmoji::WinkEye};
constexpr std::array kLoserFaces{VeltoNameEmoji::Crying, VeltoNameEmoji::Crazy};

/// By the mode that was won.
constexpr PerMode<VeltoGameType> kUnlocks{VeltoGameType::MORVA, VeltoGameType::GORRIN, VeltoGameType::TUVESH,
                                          VeltoGameType::MORVA};

// Each bot at the table gets its own roll to show a face. A line follows: a bot that won speaks
// without a roll, while after a human win the runner-up speaks on a roll of seventy percent.
void LetBotsReact(const Places& places) {
  const Seat winner = places.front();
  for (const Seat seat : places) {
    if (seat == Player || !Rng().Chance(kReactionPercent)) continue;
    SceneComponent<VeltoChatIcon>().IconBotShow(seat,
                                                seat == winner ? Rng().Pick(kWinnerFaces) : Rng().Pick(kLoserFaces));
  }

  auto& chat = SceneComponent<VeltoChatText>();
  if (winner != Player) {
    chat.ChatShowBot(winner, ChatLine::NiceGame);
  } else if (Rng().Chance(kReactionPercent)) {
    // Place 1 is a bot here, because the human holds place 0. The bounds-checked at() throws when
    // the list has fewer than two seats.
    chat.BadChatBot(places.at(1), ChatLine::WellPlay);
  }
}

void AskToLeave() {
  auto& popup = SceneComponent<VeltoExitGamePlay>();
  // Update gets here in every frame while the back key is held, so without the test the popup
  // would be switched on again and again.
  if (!popup.IsOpen()) popup.SwitchPopup(true);
}

}  // namespace

/// The match is settled and stops being saved within one frame, so a kill either repeats none of this or all of it.
Routine VeltoGamePlayManager::_EndMatch() {
  // The phase changes first because TakeBonusButton reads it: a bonus taken from here on still
  // pays, but no longer restarts the pet's timer.
  _Enter(TurnPhase::Over);
  _nag._IETimeTurnPlayer.Stop();
  _CancelDrag();
  for (const NodeRef& object : _hand.objects) VeltoPlayCard::SetEnabled(object, false);
  // Guide still holds the value read in the constructor, although _DealTutorial has cleared the
  // stored flag. A tutorial leaves here, so it writes no history, statistics or last winner.
  if (Guide) {
    co_await _EndTutorial();
    co_return;
  }

  _StopPetBonus();
  SceneComponent<VeltoRating>().CheckShowPopup();
  // Nothing below this wait suspends. A co_await added there would spread the settling over
  // several frames.
  co_await Seconds(kPauseBeforeResult);

  Places places;
  // Ranks count from 1 and the list from 0. With three active seats it asks for 1, 2 and 3, and
  // the winner ends up at the front.
  for (int place = 1; place <= _PlayerCount(); ++place) places.push_back(VeltoRank::GetRankTop(place));
  Data().SetLastGameIsWin(places.front() == Player);
  LetBotsReact(places);
  _ShowResult(places);
  _CloseMatch(places);
}

Routine VeltoGamePlayManager::_EndTutorial() {
  Data().SetStepTutorial(kTutorialDone);
  co_await Seconds(kPauseAfterTutorial);
  Data().SetPlaying(false);
  Engine::Instance().LoadScene(VeltoLoadingPage::SceneMenu());
}

void VeltoGamePlayManager::_ShowResult(std::span<const Seat> TopRank) {
  _HideOneCardSigns();
  TurnOffAllEffectPlayer();
  SceneComponent<VeltoChatIcon>().SwitchPopup(false);
  SceneComponent<VeltoChatText>().SwitchPopup(false);
  Find("result")->SetScale(1);

  auto& result = SceneComponent<VeltoGameResult>();
  for (int row = 0; row < std::ssize(TopRank); ++row) result.UpdateInfoUI(TopRank[row], row);
  result.UpdateWinLose();
  UpdateMoney();
  PlayEffect(TopRank.front() == Player ? SoundEffect::Win : SoundEffect::Lose);

  for (const Seat bot : kBotSeats) {
    // A bot with less than ten bets left vanishes from the table now; at the next start _SeatBots
    // hands such a seat to RandomBot.
    if (!CanAffordMatch(bot)) _panel._AllPlayer[SeatIndex(bot)]->SetActive(false);
  }
}

void VeltoGamePlayManager::_CloseMatch(std::span<const Seat> TopRank) {
  const Seat winner = TopRank.front();
  _UpdateHistoryData(TopRank);
  _UpdateStatistic(winner);
  // Read by the next match: _ShowDeal lets this seat open if it is still active, and GreetTable
  // gives one more bot the chance to greet after a human win.
  Data().SetLastWin(winner);
  if (winner == Player) _CheckUnlockRules();
  Data().IncreaseGamePlayed();

  // Not earlier: a match resumed after its last card is scored on the side on which it ended.
  if (PlayingMode() == VeltoGameType::MORVA) Data().SetSideCardPlaying(VeltoMorvaSide::LightSide);
  VeltoRoundManager::SetTurnStage(TurnStage::ToMove);
  Data().EndSavedMatch(VeltoDataManager::SaveEnd::Settled);
}

void VeltoGamePlayManager::_UpdateHistoryData(std::span<const Seat> TopRank) {
  History history;
  history.Rule = PlayingMode();
  // Places without a player keep this mark: with two seats only entries 0 and 1 are overwritten
  // below. Ranking goes by place, the other tables by seat.
  history.Ranking.fill(History::kNobody);
  for (std::size_t place = 0; place < TopRank.size(); ++place) {
    const Seat seat = TopRank[place];
    history.Ranking[place] = SeatIndex(seat);
    history.IndexAvatar[seat] = Data().GetAvatarUser(seat);
    history.Name[seat] = Data().GetUserName(seat);
    history.ListIndexCard[seat].lIndex = Hands().GetCardsIndex(seat);
    history.TotalCurrency[seat] = VeltoScore::GetPoint(seat);
  }
  Data().InsertListHistory(std::move(history));
}

void VeltoGamePlayManager::_UpdateStatistic(Seat winner) {
  const bool won = winner == Player;
  if (won) Data().IncreaseCountWinRating();
  Data().InsertStatistic(
      {.Win = won ? 1 : 0, .Lose = won ? 0 : 1, .TicksTime = Engine::Instance().device().clock.LocalTicks()});
}

void VeltoGamePlayManager::_CheckUnlockRules() { Data().SetRulesUnlock(kUnlocks[PlayingMode()], true); }

void VeltoGamePlayManager::PlayAgainClick() {
  PlayClick();
  auto& analytics = VeltoFacebookAnalytics::Instance();
  // Sent before the reset, since afterwards the count would read zero.
  analytics.OnEventCountTurnPlayGame(analytics.GetTurnPlayGame());
  analytics.SetTurnPlayGame(0);

  const int matchesInRow = analytics.GetOneAPlayGame();
  // With a count of 3, a player who can pay stores 4 and plays on; one who cannot reports 3, goes
  // back to 0 and lands in the menu.
  if (CanAffordMatch(Player)) {
    analytics.SetOneAPlayGame(matchesInRow + 1);
    Engine::Instance().LoadScene(VeltoLoadingPage::ScenePlay());
  } else {
    analytics.OnEventCountPlayWhenOpenGame(matchesInRow);
    analytics.SetOneAPlayGame(0);
    Engine::Instance().LoadScene(VeltoLoadingPage::SceneMenu());
  }
}

void VeltoGamePlayManager::BackGame() {
  PlayClick();
  AskToLeave();
}

void VeltoGamePlayManager::Update() {
  if (Engine::Instance().input().BackKeyHeld()) AskToLeave();
}

}  // namespace tolvaret
