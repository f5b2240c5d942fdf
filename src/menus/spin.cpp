#include "menus/spin.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/ads_manager.h"
#include "core/data_manager.h"
#include "core/reward.h"
#include "core/sound_manager.h"
#include "engine/trigger_area.h"
#include "menus/light_bulb.h"
#include "menus/main_menu_manager.h"
#include "menus/player_info.h"

namespace tolvaret {
namespace {

// The wheel moves by frames: speeds are degrees a frame, clockwise.
constexpr float kStartSpeed = 1;
constexpr float kAcceleration = 0.9f;
constexpr float kTopSpeed = 14;
constexpr float kLeastFriction = 0.04f, kMostFriction = 0.1f;

constexpr float kSettleDegrees = 8;
constexpr float kSettleSeconds = 1.5f;
constexpr double kRestSeconds = 1.51;
constexpr double kWinBlinkSeconds = 3;
constexpr double kPollSeconds = 1;
constexpr Color kNoVideoColor = Color::Rgb(100, 100, 100);

/// The disc's angle after each frame of a spin from `angle`: it speeds up for 15 frames, then slows by `friction` a
/// frame until it stands.
std::vector<float> PlanTurn(float angle, float friction) {
  std::vector<float> turn;
  float speed = kStartSpeed;
  for (; speed < kTopSpeed; speed += kAcceleration) turn.push_back(angle = WrapDegrees(angle - speed));
  for (; speed > 0; speed -= friction) turn.push_back(angle = WrapDegrees(angle - speed));
  return turn;
}

}  // namespace

VeltoSpin::VeltoSpin(Node& node)
    : Component(node),
      _tableSpin(Find("wheel-tab/disc")),
      _spinButton(Find("wheel-tab/hub")),
      _watchAdsButton(Find("wheel-tab/watch-ads")),
      _lineTrigger(Find("wheel-tab/line-trigger")),
      _segments(_tableSpin->FindAll("segment")) {
  for (std::size_t i = 0; i < kWheelSegments.size(); ++i) {
    _coinInSpin.push_back(_segments.at(i)->Find("coin"));
    _segments[i]->Find("prize")->text().Set(std::to_string(kWheelSegments[i].gold));
  }
}

void VeltoSpin::OnCreate() {
  _watchAdsButton->button().OnClick = [this] { WatchAds(); };
  VeltoAdsManager::Instance().EventLuckyWheel.Subscribe(*this, [this](bool value) { _ViewAdsComplete(value); });
  Menu().EventCheckButtonStatus.Subscribe(*this, [this](bool value) { ActiveCheckButton(value); });
  Menu().EventUpdateInfoInstant.Subscribe(*this, [this] { _StopCoinShow(); });
  _tableSpin->SetAngle(Rng().Float(0, 360));
  _CheckSpin();
}

void VeltoSpin::WatchAds() {
  PlayClick();
  VeltoAdsManager& ads = VeltoAdsManager::Instance();
  if (ads.IsVideoReady()) {
    ads.ShowRewardBasedVideoTakeSpin();
  } else {
    SceneComponent<VeltoReward>().TellNoAds();
  }
}

void VeltoSpin::_ViewAdsComplete(bool value) {
  if (value) return SpinButton();
  auto& reward = SceneComponent<VeltoReward>();
  reward.TakeSpinCompleted(false);
  reward.SwitchPopup(true);
  ActiveCheckButton(true);
}

void VeltoSpin::SpinButton() {
  _watchAdsButton->SetActive(false);
  DoTableSpin();
  EffectLightBulb(false);
}

// Where the wheel will stand is known before it turns, and the prize is stored with the spin that it uses up, in one
// frame: a spin cut off by a kill or by leaving the menu has paid. The turning wheel only shows it.
void VeltoSpin::DoTableSpin() {
  _StopCoinShow();
  std::vector<float> turn = PlanTurn(_tableSpin->Angle(), Rng().Float(kLeastFriction, kMostFriction));
  const float restAngle = turn.back() + kSettleDegrees;
  const std::size_t won = _SegmentAt(restAngle);

  Data().SetCanSpin(false);
  Data().AddGoldUser(Player, kWheelSegments[won].gold);
  SceneComponent<VeltoPlayerInfo>().HoldBack(kWheelSegments[won].gold);
  Start(_RollWheel(std::move(turn), restAngle, won));
}

// Asks the pointer's own test, with the disc turned there for a moment.
std::size_t VeltoSpin::_SegmentAt(float discAngle) {
  const float angle = _tableSpin->Angle();
  _tableSpin->SetAngle(discAngle);
  const Vec2 pointer = _lineTrigger->WorldPosition();
  const auto under = std::ranges::find_if(
      _segments, [&](const NodeRef& segment) { return segment->Get<TriggerArea>().Contains(pointer); });
  _tableSpin->SetAngle(angle);
  if (under == _segments.end()) throw std::logic_error("no segment of the wheel lies under the pointer");
  return static_cast<std::size_t>(under - _segments.begin());
}

void VeltoSpin::EffectLightBulb(bool value) { SceneComponent<VeltoLightBulb>().EnableBulb(value); }

void VeltoSpin::ActiveCheckButton(bool value) {
  _polling.Stop();
  if (value) _polling = Start(_DelayToCheckButtonStatus());
}

void VeltoSpin::_CheckSpin() {
  ActiveCheckButton(true);
  _watchAdsButton->SetActive(!Data().CanSpin());
}

Routine VeltoSpin::_DelayToCheckButtonStatus() {
  for (;;) {
    const bool ready = VeltoAdsManager::Instance().IsVideoReady();
    _CheckButtonStatus(ready);
    if (ready) co_return;
    co_await Seconds(kPollSeconds);
  }
}

void VeltoSpin::_CheckButtonStatus(bool videoReady) {
  _watchAdsButton->button().SetEnabled(videoReady);
  _watchAdsButton->SetGroupTint(videoReady ? kWhite : kNoVideoColor);
}

Routine VeltoSpin::_RollWheel(std::vector<float> turn, float restAngle, std::size_t won) {
  for (const float angle : turn) {
    _tableSpin->SetAngle(angle);
    co_await NextFrame();
  }

  easeInBack = true;
  TweenSpin(_tableSpin, restAngle, kSettleSeconds).With(Ease::InBack);
  co_await NextFrame();
  co_await Seconds(kRestSeconds);
  _tableSpin->SetAngle(restAngle);  // the angle that the prize was read at, to the last bit
  easeInBack = false;

  _CheckSpin();
  _increaseGold(won);
}

// Shows the prize that was stored when the spin began; a coin show cut short by a change of tab has lost nothing.
void VeltoSpin::_increaseGold(std::size_t won) {
  const std::uint64_t gold = kWheelSegments[won].gold;
  SceneComponent<VeltoLightBulb>().BulbGroupWin(kWheelSegments[won], kWinBlinkSeconds);

  const std::uint64_t balance = Data().GetGoldUser(Player);
  _oldGold = balance - std::min(balance, gold);
  _wonGold = gold;
  _initCoint();
  _coinShow = Start(_BigCoin(_coinInSpin[won]->WorldPosition()));
}

}  // namespace tolvaret
