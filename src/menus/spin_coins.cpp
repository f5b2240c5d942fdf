// The wheel's payout show: the won coin swells at the hub and bursts into small ones that fly to the profile card.
#include <algorithm>

#include "engine/effects.h"
#include "menus/main_menu_manager.h"
#include "menus/player_info.h"
#include "menus/spin.h"

namespace tolvaret {
namespace {

constexpr int kFewestCoins = 20, kMostCoins = 29;
constexpr int kFewestBeats = 2, kMostBeats = 3;

constexpr float kSmallScale = 0.5f;
constexpr float kArrivalScale = 0.2f, kArrivalAlpha = 0.3f;
constexpr float kBigScale = 1.8f;
constexpr float kSwollenScale = kBigScale * 1.1f;
constexpr float kBurstSpread = 0.4f;  // of the big coin's size

constexpr float kRiseSeconds = 1;
constexpr float kBeatSeconds = 0.25f;
constexpr float kSwellSeconds = 0.4f;
constexpr float kBurstSeconds = 0.3f;
constexpr float kShortestFlight = 0.35f, kLongestFlight = 0.45f;

NodeRef MakeCoin() { return Menu().GetLuckyWheelTab()->Instantiate("wheel-coin"); }

}  // namespace

// The coins are made for the first payout and reused by later ones. Each has to be reset, since
// its last flight left it small, faded and at the profile card.
void VeltoSpin::_initCoint() {
  if (_coinSpawned.empty()) {
    _coinSpawned.resize(Rng().Int(kFewestCoins, kMostCoins));
    std::ranges::generate(_coinSpawned, MakeCoin);
  }
  for (const NodeRef& coin : _coinSpawned) {
    coin->SetScale(kSmallScale);
    coin->SetWorldPosition(_spinButton->WorldPosition());
    coin->SetTint(kWhite);
  }
}

// A tween does not hold up the routine, so a wait of the same length follows each stage. With two
// beats the flight starts after 1 + 2 * 0.5 + 0.4 + 0.3 = 2.7 seconds.
Routine VeltoSpin::_BigCoin(Vec2 from) {
  if (_bigCoin) _bigCoin->Destroy();
  _bigCoin = MakeCoin();
  _bigCoin->SetActive(true);
  _bigCoin->SetWorldPosition(from);
  TweenWorldPosition(_bigCoin, _spinButton->WorldPosition(), kRiseSeconds);
  TweenScale(_bigCoin, kBigScale, kRiseSeconds);
  co_await Seconds(kRiseSeconds);

  for (int beats = Rng().Int(kFewestBeats, kMostBeats); beats > 0; --beats) {
    TweenScale(_bigCoin, kSwollenScale, kBeatSeconds);
    co_await Seconds(kBeatSeconds);
    TweenScale(_bigCoin, kBigScale, kBeatSeconds);
    co_await Seconds(kBeatSeconds);
  }
  TweenScale(_bigCoin, kSwollenScale, kSwellSeconds);
  co_await Seconds(kSwellSeconds);

  _Burst();
  co_await Seconds(kBurstSeconds);
  co_await _MoveCoinToPlayer();
}

void VeltoSpin::_Burst() {
  _bigCoin->SetActive(false);
  // Reaches 0.4 of the big coin's scaled size to either side: a coin 100 wide at scale 1.98
  // scatters the small ones up to 79.2 left and right.
  const Vec2 reach = _bigCoin->Size() * _bigCoin->Scale() * kBurstSpread;
  for (const NodeRef& coin : _coinSpawned) {
    const Vec2 place{Rng().Float(-reach.x, reach.x), Rng().Float(-reach.y, reach.y)};
    TweenPosition(coin, place, kBurstSeconds);
    coin->SetActive(true);
  }
}

Routine VeltoSpin::_MoveCoinToPlayer() {
  auto& card = SceneComponent<VeltoPlayerInfo>();
  // Ends up as the shortest flight, so the count starts as the first coin lands: flights of 0.43,
  // 0.36 and 0.4 give a wait of 0.36.
  float firstArrival = kLongestFlight;
  for (const NodeRef& coin : _coinSpawned) {
    const float flight = Rng().Float(kShortestFlight, kLongestFlight);
    firstArrival = std::min(firstArrival, flight);
    TweenScale(coin, kArrivalScale, flight);
    TweenAlpha(coin, kArrivalAlpha, flight);
    FlyAndHide(coin, card.GetTransformGold()->WorldPosition(), flight);
  }
  co_await Seconds(firstArrival);
  card.HoldBack(0);
  // Started and not awaited, so the coin show ends here and _StopCoinShow no longer touches the
  // count.
  Start(card.IncreaseGold(_oldGold, _wonGold));
}

void VeltoSpin::_StopCoinShow() {
  // Also covers the time before the first payout, when there is no big coin to hide.
  if (!_coinShow.Running()) return;
  // Stopped before the coins are hidden, or the routine could go on and show them again.
  _coinShow.Stop();
  _bigCoin->SetActive(false);
  for (const NodeRef& coin : _coinSpawned) coin->SetActive(false);
  auto& card = SceneComponent<VeltoPlayerInfo>();
  card.HoldBack(0);
  card.UpdateInfo();
}

}  // namespace tolvaret
