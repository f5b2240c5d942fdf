// The profile card in the menu's corner: the human's avatar, name and gold. It stays on screen on every tab.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene.h"

namespace tolvaret {

class VeltoPlayerInfo final : public Component {
 public:
  explicit VeltoPlayerInfo(Node& node);

  /// Shows what is stored, less the gold held back.
  void UpdateInfo();
  /// The wheel stores its prize as the spin begins, and shows it when the wheel stands: until then the balance shows
  /// without it.
  void HoldBack(std::uint64_t gold) { _heldBack = gold; }
  /// Shows that avatar without storing it.
  void UpdateAvatar(int index);
  /// Counts the shown gold up in random steps and ends on the stored balance, which must hold the increase already.
  Routine IncreaseGold(std::uint64_t oldGold, std::uint64_t goldIncrease);
  /// The text of the balance, for coins to fly to.
  const NodeRef& GetTransformGold() const { return _gold; }

 private:
  static void _UpdateImage(const NodeRef& image, std::string_view sprite) { image->image().SetPicture(sprite); }
  static void _UpdateText(const NodeRef& text, const std::string& value) { text->text().Set(value); }

  NodeRef _avatar, _name, _gold;
  std::uint64_t _heldBack = 0;
};

}  // namespace tolvaret
