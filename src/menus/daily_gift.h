// The popup that pays a little gold once in 24 hours, and counts down to the next gift in between.
#pragma once

#include <string>

#include "core/popup.h"

namespace tolvaret {

class VeltoDailyGift final : public Popup {
 public:
  explicit VeltoDailyGift(Node& node);

  /// Opens the popup in the first menu of a run, whether or not a gift is ready.
  void OnCreate() override;
  void OnStart() override;

  void SwitchDailyGiftPopup(bool open);
  void Close() override { SwitchDailyGiftPopup(false); }
  /// Pays the gift. Its button is enabled only while one is ready.
  void RewardButton();

  /// "23 : 59 : 59".
  static std::string TimeFormat(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);

 private:
  void _CountDownFromLastClaim();
  void _RestartCountDown(double totalSeconds);
  Routine _CountDownTime(double totalSeconds);
  Routine _RollRoundEffect();
  void _ShowReady(bool ready);

  NodeRef _CountDownTimeText, _ReceiveGiftButton, _GoldReward, _EffectLight;
  NodeRef _waiting, _coinBurst;
  Routine _countDown, _lightTurn;
};

}  // namespace tolvaret
