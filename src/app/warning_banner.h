// Shows the store's warnings over whatever scene is open, until the player taps them away.
#pragma once

#include "engine/component.h"

namespace tolvaret {

class WarningBanner final : public Component {
 public:
  explicit WarningBanner(Node& node);

  void OnStart() override { SetUpdating(true); }
  void Update() override;

 private:
  NodeRef _text;
};

}  // namespace tolvaret
