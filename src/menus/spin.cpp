#include "menus/spin.h"

#include <algorithm>

#include "core/ads_manager.h"
#include "core/data_manager.h"
#include "core/reward.h"
#include "core/sound_manager.h"
#include "menus/light_bulb.h"
#include "menus/main_menu_manager.h"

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

}  // namespace

VeltoSpin::VeltoSpin(Node& node)
    : Component(node),
      _tableSpin(Find("wheel-tab/disc")),
      _spinButton(Find("wheel-tab/hub")),
      _watchAdsButton(Find("wheel-tab/watch-ads")) {
  const std::vector<NodeRef> segments = _tableSpin->FindAll("segment");
  for (std::size_t i = 0; i < kWheelSegments.size(); ++i) {
    _coinInSpin.push_back(segments.at(i)->Find("coin"));
    segments[i]->Find("prize")->text().Set(std::to_string(kWheelSegments[i].gold));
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

void VeltoSpin::DoTableSpin() {
  Data().SetCanSpin(false);
  Start(_RollWheel());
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

Routine VeltoSpin::_RollWheel() {
  float speed = kStartSpeed;
  for (; speed < kTopSpeed; speed += kAcceleration) {
    _tableSpin->SetAngle(_tableSpin->Angle() - speed);
    co_await NextFrame();
  }
  for (const float friction = Rng().Float(kLeastFriction, kMostFriction); speed > 0; speed -= friction) {
    _tableSpin->SetAngle(_tableSpin->Angle() - speed);
    co_await NextFrame();
  }

  easeInBack = true;
  TweenSpin(_tableSpin, _tableSpin->Angle() + kSettleDegrees, kSettleSeconds).With(Ease::InBack);
  co_await NextFrame();
  co_await Seconds(kRestSeconds);
  easeInBack = false;

  _CheckSpin();
  _increaseGold();
}

// The gold is stored before any coin moves: the show can be cut short.
void VeltoSpin::_increaseGold() {
  const auto index = std::ranges::find(kWheelSegments, TagReward, &WheelSegment::tag) - kWheelSegments.begin();
  const WheelSegment& won = kWheelSegments.at(index);
  SceneComponent<VeltoLightBulb>().BulbGroupWin(won, kWinBlinkSeconds);

  _oldGold = Data().GetGoldUser(Player);
  _wonGold = won.gold;
  Data().AddGoldUser(Player, won.gold);
  _initCoint();
  _coinShow = Start(_BigCoin(_coinInSpin[index]->WorldPosition()));
}

}  // namespace tolvaret
