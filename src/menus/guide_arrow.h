// An arrow that points a new player at a control, twirling about its own shaft while it is shown.
#pragma once

#include "engine/component.h"

namespace tolvaret {

/// Goes on a node of the template "guide-arrow", which starts hidden.
class GuideArrow final : public Component {
 public:
  enum class Points { Down, Right };

  GuideArrow(Node& node, Points points) : Component(node), _points(points) {}

  /// Showing it again restarts the twirl.
  void Show(bool shown);

 private:
  Routine _RotationHorizontal();
  Routine _RotationVertical();

  Points _points;
  Routine _swing;
};

}  // namespace tolvaret
