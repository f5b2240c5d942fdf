// The locks on the mode buttons, and the way an open one grows under the pointer.
#pragma once

#include "core/game_type.h"
#include "engine/scene.h"

namespace tolvaret {

class VeltoJoinGame final : public Component {
 public:
  explicit VeltoJoinGame(Node& node);

  void OnStart() override;

  void EventButtonEnter(VeltoGameType mode);
  void EventButtonExit(VeltoGameType mode);

 private:
  void _ActiveRules(VeltoGameType mode, bool open);

  PerMode<NodeRef> _RulesButton;
  PerMode<bool> _RulesUnlock{};
};

}  // namespace tolvaret
