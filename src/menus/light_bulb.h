// The lights on the wheel's rim: three patterns in an endless cycle, dark during a spin, blinking for a win.
#pragma once

#include <vector>

#include "engine/scene.h"
#include "menus/wheel_segments.h"

namespace tolvaret {

class VeltoLightBulb final : public Component {
 public:
  explicit VeltoLightBulb(Node& node);

  void OnStart() override { EnableBulb(true); }

  /// Restarts the idle cycle, or puts every bulb out.
  void EnableBulb(bool value);
  /// Blinks the segment's bulbs for `time` seconds; a second later the idle cycle goes on.
  void BulbGroupWin(const WheelSegment& segment, double time);

 private:
  // Each of the three patterns ends by starting the next.
  Routine _BulbByGroup(double time);
  Routine _AlternateBulb(double time);
  Routine _BulbSymmetry(double time);

  Routine _DelayToCall(Routine pattern, double delay);
  Routine _AlternateGroupBulb(WheelSegment segment, double time);
  Routine _Chase(int first, int direction, bool withOpposite, double step);

  int _Count() const { return static_cast<int>(_lightBulbs.size()); }
  void _Light(int bulb, bool lit);
  void _PutAllOut();

  std::vector<NodeRef> _lightBulbs;
  PictureRef _unlit, _lit;
  Routine _effectRunning, _effectSub;
};

}  // namespace tolvaret
