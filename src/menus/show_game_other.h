// The button that cycles through the games of the web service's promotion list.
#pragma once

#include <optional>
#include <string>

#include "core/web_config.h"
#include "engine/scene.h"

namespace tolvaret {

class VeltoShowGameOther final : public Component {
 public:
  explicit VeltoShowGameOther(Node& node);

  void OnStart() override;
  void Update() override;

  /// Ends at once, and leaves the button hidden for this visit to the menu, if the list has not arrived yet.
  Routine ShowGameOther();
  /// Fetches the picture of that game afresh and, if that succeeds, puts the game on the button.
  void OnCallBack(const std::string& tag);
  void PressIconButtonClick();

 private:
  void _Show(JSONPromoteItem game);

  NodeRef _btnShowGameOther;
  /// Replaced only as a whole, so that picture, description and link always belong to one game.
  std::optional<JSONPromoteItem> _showing;
};

}  // namespace tolvaret
