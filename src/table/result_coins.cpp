// The result screen's gold on its way: from the losers to the board, and from the board to the winner.
#include <string>

#include "engine/effects.h"
#include "table/game_result.h"

namespace tolvaret {
namespace {

constexpr int kFewestCoins = 10, kMostCoins = 14;  // for each loser
constexpr Vec2 kCoinScatter = Vec2(1.5f, 0.5f) * kWorldUnit;
constexpr float kEarliestStart = 0.05f, kLatestStart = 0.1f;
constexpr float kShortestFlight = 0.2f, kLongestFlight = 0.4f;
constexpr double kCoinGap = 0.014;

constexpr GoldCounter::Timing kFillBoard{0.2f, 1}, kEmptyBoardForBot{1.3f, 0.5f};
constexpr float kFlightToBot = 0.4f;

constexpr Drift kTextDrift{.rise = 70, .riseTime = 8, .stay = 3, .fade = 4, .life = 8};
constexpr Color kGainColor = Color::Rgb(255, 226, 122), kLossColor = Color::Rgb(255, 150, 140);

}  // namespace

void VeltoGameResult::DoEffectToBoard() {
  for (const Seat seat : kSeats) {
    const ResultInfomation& info = _dictInfo[seat];
    if (info.Lost()) {
      for (int made = 0; made < Rng().Int(kFewestCoins, kMostCoins); ++made) {
        // The reference points into _listCoin, and the next emplace_back may move the list's
        // storage. _CoinToBoard takes its NodeRef by value, so a flight in progress does not
        // depend on that storage.
        const NodeRef& coin = _listCoin.emplace_back(_WinLoseBoard->Instantiate("result-coin"));
        coin->SetWorldPosition(_AvatarPlace(seat));
        Start(_CoinToBoard(coin, Rng().Float(kShortestFlight, kLongestFlight)));
      }
      Start(_EffectCountCoin(seat));
    } else if (info.Won()) {
      const std::uint64_t points = info._pointCard;
      Start(_totalGoldInBoardWinLose.Count(0, points, kFillBoard));
      if (seat == Player) continue;  // the coins wait for the claim
      // The board fills from 0.2 s to about 1.2 s, and both the coins' departure and the emptying
      // wait until 1.3 s. An earlier start would take the text over from the count that is still
      // filling it.
      Start(_MoveCoinToWinner(seat, kEmptyBoardForBot.wait, kFlightToBot));
      Start(_totalGoldInBoardWinLose.Count(points, 0, kEmptyBoardForBot));
    }
  }
}

Routine VeltoGameResult::_CoinToBoard(NodeRef coin, float time) {
  co_await Seconds(Rng().Float(kEarliestStart, kLatestStart));
  Vec2 place = _totalGoldInBoardWinLose.node()->WorldPosition();
  place.x += Rng().Float(-kCoinScatter.x, kCoinScatter.x);
  place.y += Rng().Float(-kCoinScatter.y, kCoinScatter.y);
  FlyAndHide(coin, place, time);
}

// Every coin is shown again first, because its flight to the board ended with hiding it; then they
// leave one by one. With 30 coins and a flight of 0.5 s, the launches take 0.42 s and the gold
// text rises about 0.92 s after the wait.
Routine VeltoGameResult::_MoveCoinToWinner(Seat winner, float timeWait, float time) {
  co_await Seconds(timeWait);
  for (const NodeRef& coin : _listCoin) {
    coin->SetActive(true);
    coin->animator().SetEnabled(true);
  }
  // This loop suspends between coins, so _listCoin must not grow while it runs. DoEffectToBoard
  // keeps to that by making its coins in one pass without a wait.
  for (const NodeRef& coin : _listCoin) {
    FlyAndHide(coin, _AvatarPlace(winner), time);
    co_await Seconds(kCoinGap);
  }
  co_await Seconds(time);
  co_await _EffectCountCoin(winner);
}

// Reads the points when it starts, not when the coins set out, so a doubled win shows the doubled
// sum. A seat without a rank of 0 gets the minus sign.
Routine VeltoGameResult::_EffectCountCoin(Seat seat) {
  const bool won = _dictInfo[seat].Won();
  const NodeRef text = _WinLoseBoard->Instantiate("result-gold-text");
  text->text().Set((won ? "+" : "-") + std::to_string(_dictInfo[seat]._pointCard) + " GOLD");
  text->SetTint(won ? kGainColor : kLossColor);
  text->SetWorldPosition(_AvatarPlace(seat));
  co_await FloatAway(text, kTextDrift);
}

// Valid just for seats that _FillRow has given a panel. The callers here pass ranked seats.
Vec2 VeltoGameResult::_AvatarPlace(Seat seat) const {
  return _BoardAvatarInWinLose[seat]->Find("avatar")->WorldPosition();
}

}  // namespace tolvaret
