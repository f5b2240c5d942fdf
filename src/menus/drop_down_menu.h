// The sheet of lesser controls that unfolds from the top pane.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene.h"

namespace tolvaret {

class VeltoDropDownMenu final : public Component {
 public:
  explicit VeltoDropDownMenu(Node& node);

  /// Gives a handler to the entry of that name. Choosing it folds the sheet away.
  void OnChoose(std::string_view entry, std::function<void()> handler);

  /// The player takes the drop-down up or lets it go; clicks.
  void SetRun(bool running);
  /// Unfolds a folded sheet, and folds an unfolded one.
  void SetDown();
  void SetIdle();

 private:
  NodeRef _dropDown;
};

}  // namespace tolvaret
