// Stretches the shade over the menu's background until it covers exactly what the camera sees. The painted garden
// under it is larger than any canvas and keeps its proportions.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoScaler final : public Component {
 public:
  explicit VeltoScaler(Node& node) : Component(node), _sprite(Find("shade")) {}

  void OnStart() override;
  /// Follows a window that changes shape.
  void Update() override;

 private:
  NodeRef _sprite;
};

}  // namespace tolvaret
