// The lucky wheel: a video watched to its end earns one spin, which pays the segment that stops under the pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace tolvaret {

class VeltoSpin final : public Component {
 public:
  explicit VeltoSpin(Node& node);

  void OnCreate() override;

  void WatchAds();
  void SpinButton();
  void DoTableSpin();
  static void EffectLightBulb(bool value);
  /// Looks out for a video while the wheel's tab is shown.
  void ActiveCheckButton(bool value);

  /// The tag of the segment under the pointer, which keeps it up to date.
  std::string TagReward;
  /// The wheel has run out and is settling back.
  bool easeInBack = false;

 private:
  // spin.cpp
  void _ViewAdsComplete(bool value);
  void _CheckSpin();
  Routine _DelayToCheckButtonStatus();
  void _CheckButtonStatus(bool videoReady);
  std::size_t _SegmentAt(float discAngle);
  Routine _RollWheel(std::vector<float> turn, float restAngle, std::size_t won);
  void _increaseGold(std::size_t won);

  // spin_coins.cpp
  void _initCoint();
  Routine _BigCoin(Vec2 from);
  void _Burst();
  Routine _MoveCoinToPlayer();
  void _StopCoinShow();

  NodeRef _tableSpin, _spinButton, _watchAdsButton, _lineTrigger;
  std::vector<NodeRef> _segments, _coinInSpin;  // in the order of kWheelSegments
  Routine _polling;

  Routine _coinShow;
  NodeRef _bigCoin;
  std::vector<NodeRef> _coinSpawned;
  std::uint64_t _oldGold = 0, _wonGold = 0;
};

}  // namespace tolvaret
