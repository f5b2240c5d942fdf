#include "menus/daily_gift.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "engine/effects.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

constexpr std::uint64_t kGiftGold = 50;
constexpr int kMinute = 60, kHour = 60 * kMinute, kPeriod = 24 * kHour;  // in seconds

constexpr float kLightScale = 1.5f;
constexpr float kLightStep = -3, kLightStepTime = 0.03f;
constexpr Color kDimmed = Color::Rgb(64, 64, 64);

std::int64_t Now() { return Engine::Instance().device().clock.LocalTicks(); }

std::string TwoDigits(std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

VeltoDailyGift::VeltoDailyGift(Node& node)
    : Popup(node, "gift-popup", {.click = PopupManner::Click::Never}),
      _CountDownTimeText(Panel()->Find("countdown")),
      _ReceiveGiftButton(Panel()->Find("claim")),
      _GoldReward(Panel()->Find("reward")),
      _EffectLight(Panel()->Find("light")),
      _waiting(Panel()->Find("waiting")),
      _coinBurst(Panel()->Find("coin-burst")) {
  OnTap("claim", [this] { RewardButton(); });
  CloseOnTap("close");
}

void VeltoDailyGift::OnCreate() {
  if (Data().OpenDailyGiftWhenOpen) SwitchDailyGiftPopup(true);
  Data().OpenDailyGiftWhenOpen = false;
}

void VeltoDailyGift::OnStart() {
  _CountDownFromLastClaim();
  // The countdown runs on game time, which stands still while the game is in the background.
  Engine::Instance().OnPause.Subscribe(*this, [this](bool paused) {
    if (!paused) _CountDownFromLastClaim();
  });
}

void VeltoDailyGift::SwitchDailyGiftPopup(bool open) {
  if (!Data().OpenDailyGiftWhenOpen) PlayClick();  // opening by itself is silent
  SwitchPopup(open);
}

void VeltoDailyGift::RewardButton() {
  PlayClick();
  Data().AddGoldUser(Player, kGiftGold);
  Data().SetTimeDailyGift(Now());
  Menu().UpdateMoney();
  _coinBurst->Get<Particles>().Play();
  _RestartCountDown(kPeriod - 1);
}

std::string VeltoDailyGift::TimeFormat(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  return TwoDigits(hours) + " : " + TwoDigits(minutes) + " : " + TwoDigits(seconds);
}

// A claim that the clock puts in the future was made with the clock ahead: it counts as made now, and is stored so,
// lest the gift wait until the clock catches up. Setting the clock ahead makes the gift ready anyway.
void VeltoDailyGift::_CountDownFromLastClaim() {
  const std::int64_t now = Now();
  if (Data().GetTimeDailyGift() > now) Data().SetTimeDailyGift(now);
  const double sinceClaim = static_cast<double>(now - Data().GetTimeDailyGift()) / Clock::kTicksPerSecond;
  _RestartCountDown(kPeriod - sinceClaim);
}

void VeltoDailyGift::_RestartCountDown(double totalSeconds) {
  _countDown.Stop();
  _countDown = Start(_CountDownTime(totalSeconds));
}

Routine VeltoDailyGift::_CountDownTime(double totalSeconds) {
  _ShowReady(false);
  while (totalSeconds > 0) {
    const auto left = static_cast<std::int64_t>(totalSeconds);
    _CountDownTimeText->text().Set(TimeFormat(left / kHour, left % kHour / kMinute, left % kMinute));
    co_await Seconds(1);
    totalSeconds -= 1;
  }
  _CountDownTimeText->text().Set(TimeFormat(0, 0, 0));
  _ShowReady(true);
  if (!_lightTurn.Running()) _lightTurn = Start(_RollRoundEffect());
}

Routine VeltoDailyGift::_RollRoundEffect() { return Turn(_EffectLight, kLightStep, kLightStepTime); }

void VeltoDailyGift::_ShowReady(bool ready) {
  _ReceiveGiftButton->button().SetEnabled(ready);
  _ReceiveGiftButton->SetGroupTint(ready ? kWhite : kDimmed);
  _GoldReward->SetActive(ready);
  _EffectLight->SetScale(ready ? kLightScale : 0);
  _waiting->SetActive(!ready);
  (ready ? _GoldReward : _waiting)->animator().SetTrigger("Appear");
}

}  // namespace tolvaret
