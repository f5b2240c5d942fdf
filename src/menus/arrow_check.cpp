/*
 * Puts a trigger sensor on the pointer line that watches the disc's segments. While a segment
 * stays in it, its tag is kept in the wheel's TagReward; each exit tilts the pointer and starts
 * the routine that straightens it.
 */
#include "menus/arrow_check.h"

#include "engine/trigger_area.h"
#include "menus/spin.h"

namespace tolvaret {
namespace {

constexpr float kTickDegrees = 20;

}  // namespace

VeltoArrowCheck::VeltoArrowCheck(Node& node) : Component(node), _arrowImage(Find("wheel-tab/pointer")) {}

void VeltoArrowCheck::OnCreate() {
  auto& wheel = SceneComponent<VeltoSpin>();
  auto& sensor = Find("wheel-tab/line-trigger")->Add<TriggerSensor>(Find("wheel-tab/disc")->FindAll("segment"));
  sensor.OnStay = [&wheel](const TriggerArea& segment) { wheel.TagReward = segment.Tag(); };
  sensor.OnExit = [this, &wheel](const TriggerArea&) {
    // The sign follows easeInBack.
    _arrowImage->SetAngle(wheel.easeInBack ? -kTickDegrees : kTickDegrees);
    Start(_DefaultRotateBack());
  };
}

// The tilt shows for one frame.
Routine VeltoArrowCheck::_DefaultRotateBack() {
  co_await NextFrame();
  _arrowImage->SetAngle(0);
}

}  // namespace tolvaret
