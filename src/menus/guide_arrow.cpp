#include "menus/guide_arrow.h"

#include "engine/node.h"

namespace tolvaret {
namespace {

constexpr double kSwingTick = 0.025;
constexpr int kDegreesPerTick = 7;
constexpr int kHalfTurn = 180;

}  // namespace

void GuideArrow::Show(bool shown) {
  node().SetActive(shown);
  _swing.Stop();
  if (shown) _swing = Start(_Swing());
}

Routine GuideArrow::_Swing() {
  for (int angle = 0;; angle = (angle + kDegreesPerTick) % kHalfTurn) {
    node().SetRotation(_points == Points::Down ? Vec3(0, angle, 0) : Vec3(angle, 0, 90));
    co_await Seconds(kSwingTick);
  }
}

}  // namespace tolvaret
