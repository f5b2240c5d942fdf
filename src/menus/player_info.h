// The profile card in the menu's corner: the human's avatar, name and gold. It stays on screen on every tab.
#pragma once

#include <cstdint>

#include "engine/scene.h"

namespace tolvaret {

class VeltoPlayerInfo final : public Component {
 public:
  explicit VeltoPlayerInfo(Node& node);

  /// Shows what is stored.
  void UpdateInfo();
  /// Counts the shown gold up in random steps and ends on the stored balance, which must hold the increase already.
  Routine IncreaseGold(std::uint64_t oldGold, std::uint64_t goldIncrease);
  /// The text of the balance, for coins to fly to.
  const NodeRef& GetTransformGold() const { return _gold; }

 private:
  void _ShowGold(std::uint64_t gold);

  NodeRef _avatar, _name, _gold;
};

}  // namespace tolvaret
