// The wheel's pointer: tells the wheel which segment lies under it, and ticks whenever a border passes.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoArrowCheck final : public Component {
 public:
  explicit VeltoArrowCheck(Node& node);

  void OnCreate() override;

 private:
  Routine _DefaultRotateBack();

  NodeRef _arrowImage;
};

}  // namespace tolvaret
