/*
 * Settles the gold of a finished match at once, then plays out what happened over the following
 * seconds. UpdateInfoUI moves the gold through _CalculatePoint and leaves points and rank in
 * _dictInfo; UpdateWinLose must come after it, since the board and the delayed effects read those
 * records. A human win takes a longer path: it is set aside, and _winUnpaid stays true until the
 * claim button or a watched video leads to _PayWin. Stored balances change ahead of the display,
 * so the counter of the human's gold runs from the remembered _goldShown to the stored amount.
 */
#include "table/game_result.h"

#include <string>

#include "core/ads_manager.h"
#include "core/analytics.h"
#include "core/data_manager.h"
#include "core/reward.h"
#include "core/sound_manager.h"
#include "match/game_play_manager.h"
#include "match/score.h"

namespace tolvaret {
namespace {

constexpr Color kLoserTint = Color::Rgb(150, 150, 150);
constexpr Color kSpentButtonTint = Color::Grey(0.5f);

// The counts of the human's gold and of the board's, and the coins' flight to the human.
constexpr GoldCounter::Timing kLossCount{0, 1}, kWinCount{0.9f, 0.5f};
constexpr GoldCounter::Timing kEmptyBoard{0.5f, 0.5f}, kDoubleBoard{0.2f, 0.5f}, kEmptyDoubledBoard{1.2f, 0.5f};
constexpr float kDoubledPayoutWait = 0.8f, kPayoutFlight = 0.5f;

std::uint64_t HumanGold() { return Data().GetMoney(Player); }

}  // namespace

VeltoGameResult::VeltoGameResult(Node& root)
    : Component(root),
      _screen(Find("result")),
      _WinLoseBoard(_screen->Find("win-lose")),
      _DetailsBoard(_screen->Find("details")),
      _PointerMainPlayer(_DetailsBoard->Find("pointer")),
      _lightEffect(_screen->Find("confetti")),
      _detailsButton(_screen->Find("details-button")),
      _ClaimButton(_screen->Find("claim")),
      _TakeX2Button(_screen->Find("double")),
      _PlayAgainButton(_screen->Find("play-again")),
      _TopBoardInDetails(_DetailsBoard->FindAll("row")),
      _totalGoldInBoardWinLose(_WinLoseBoard->Find("total"), " GOLD"),
      _totalGoldMainPlayerHave(_WinLoseBoard->Find("balance"), "") {
  _detailsButton->button().OnClick = [this] { DetailsButton(); };
  _ClaimButton->button().OnClick = [this] { ClaimButtonClick(); };
  _TakeX2Button->button().OnClick = [this] { TakeX2ButtonClick(); };
  VeltoAdsManager::Instance().EventDoubleCoin.Subscribe(*this, [this](bool watched) { _EventDoubleCoin(watched); });
  // However the scene ends. The store keeps the win for the next start only against a kill.
  Engine::Instance().OnSceneEnd.Subscribe(*this, [] { Data().PayUnclaimedWin(); });
}

void VeltoGameResult::UpdateInfoUI(Seat seat, int rank) {
  if (seat == Player && rank == 0) {
    VeltoFacebookAnalytics::Instance().OnEventWhenWin(1);
    _winUnpaid = true;
  } else {
    VeltoFacebookAnalytics::Instance().OnEventWhenLost(1);
  }
  if (seat == Player) {
    // Must be read before _CalculatePoint below, which takes a loser's points out of the store.
    // Read later, the balance would already be reduced and the count after the settle delay would
    // have nothing to show.
    _goldShown = HumanGold();
    _totalGoldMainPlayerHave.node()->text().Set(std::to_string(_goldShown) + " GOLD");
  }
  _dictInfo[seat].SetPointCard(_CalculatePoint(seat, rank));
  _dictInfo[seat].SetRank(rank);
  _FillRow(seat);
  if (seat == Player) _ShowPetOfMatch();
}

void VeltoGameResult::UpdateWinLose() {
  _DressBoard();
  Start(_DoEffectAfter(kSettleDelay));
}

void VeltoGameResult::DetailsButton() {
  PlayClick();
  const bool details = !_DetailsBoard->Shown();
  _WinLoseBoard->SetScale(details ? 0 : 1);
  _DetailsBoard->SetScale(details ? 1 : 0);
  _DetailsBoard->Find("rows-view")->scrollView().SetScrollPosition(1);
  _detailsButton->Find("caption")->text().Set(details ? "Return" : "Match details");
  _lightEffect->SetActive(!details && _dictInfo[Player].Won());
}

void VeltoGameResult::ClaimButtonClick() {
  // _PayWin clears the flag, so a second click, or a click after the double was paid, ends here
  // and pays nothing more.
  if (!_winUnpaid) return;
  PlayClick();
  _PayWin(false);
  Start(_MoveCoinToWinner(Player, kEmptyBoard.wait, kPayoutFlight));
  Start(_totalGoldInBoardWinLose.Count(_dictInfo[Player]._pointCard, 0, kEmptyBoard));
}

void VeltoGameResult::TakeX2ButtonClick() {
  VeltoAdsManager& ads = VeltoAdsManager::Instance();
  if (ads.IsVideoReady()) {
    ads.isDoubleCoin = true;
    ads.ShowRewardBasedVideo();
  } else {
    SceneComponent<VeltoReward>().TellNoAds();
  }
}

void VeltoGameResult::_EventDoubleCoin(bool watched) {
  if (!_winUnpaid) return;
  // An unfinished video costs the human the double but not the win: _winUnpaid stays true, so the
  // claim button still pays the single sum.
  if (!watched) {
    _TakeX2Button->button().SetEnabled(false);
    _TakeX2Button->SetGroupTint(kSpentButtonTint);
    SceneComponent<VeltoReward>().SwitchPopup(true);
    SceneComponent<VeltoReward>().ViewAdsCompleted(false);
    return;
  }
  // With a win of 120 the board counts from 120 to 240 between 0.2 s and about 0.7 s, the coins
  // leave at 0.8 s, and the board starts to empty from 240 at 1.2 s. _pointCard is doubled up
  // front because _EffectCountCoin reads it when the coins have landed, and then shows +240.
  const std::uint64_t single = _dictInfo[Player]._pointCard;
  _dictInfo[Player]._pointCard *= 2;
  _PayWin(true);
  Start(_totalGoldInBoardWinLose.Count(single, 2 * single, kDoubleBoard));
  Start(_MoveCoinToWinner(Player, kDoubledPayoutWait, kPayoutFlight));
  Start(_totalGoldInBoardWinLose.Count(2 * single, 0, kEmptyDoubledBoard));
}

// The winner takes the full sum, whatever the losers were able to pay.
int VeltoGameResult::_CalculatePoint(Seat seat, int rank) {
  if (rank > 0) {
    const int points = VeltoScore::GetPoint(seat);
    Data().SubMoney(seat, points);
    return points;
  }
  // If the other hands hold 20, 35 and 5 points, the winner gets 60.
  int points = 0;
  for (const Seat loser : kSeats) {
    if (loser != seat) points += VeltoScore::GetPoint(loser);
  }
  // The human's sum does not enter the balance here; it is stored as unclaimed until _PayWin. A
  // bot has nothing to claim and is paid at once.
  if (seat == Player) {
    Data().SetUnclaimedWin(points);
  } else {
    Data().AddMoney(seat, points);
  }
  return points;
}

void VeltoGameResult::_PayWin(bool doubled) {
  _winUnpaid = false;
  // The payment has to precede HumanGold(), which supplies the end of the count. CheckWin goes
  // last because it picks the buttons by the flag cleared above.
  Data().PayUnclaimedWin(doubled);
  Start(_totalGoldMainPlayerHave.Count(_goldShown, HumanGold(), kWinCount));
  CheckWin();
}

void VeltoGameResult::CheckWin() {
  _ClaimButton->SetActive(_winUnpaid);
  _TakeX2Button->SetActive(_winUnpaid);
  _PlayAgainButton->SetActive(!_winUnpaid);
  const bool broke = !VeltoGamePlayManager::CanAffordMatch(Player);
  _PlayAgainButton->Find("caption")->text().Set(broke ? "Game Over" : "Play again");
}

Routine VeltoGameResult::_DoEffectAfter(float waitTime) {
  co_await Seconds(waitTime);
  if (_dictInfo[Player].Lost()) {
    _totalGoldInBoardWinLose.node()->SetActive(true);
    Start(_totalGoldMainPlayerHave.Count(_goldShown, HumanGold(), kLossCount));
  }
  CheckWin();
  for (const Seat seat : kSeats) {
    // A seat that is not at the table keeps rank -1 and was never given a panel, so this test has
    // to come before _BoardAvatarInWinLose is used.
    if (!_dictInfo[seat].Lost()) continue;
    _BoardAvatarInWinLose[seat]->SetTint(kLoserTint);
    _BoardAvatarInWinLose[seat]->Find("avatar")->SetTint(kLoserTint);
  }
  DoEffectToBoard();
}

}  // namespace tolvaret
