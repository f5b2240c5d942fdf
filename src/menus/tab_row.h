// A row of tab buttons, called "tab0", "tab1" and so on, of which one is marked as chosen.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace tolvaret {

class TabRow {
 public:
  struct Style {
    std::string_view normal, chosen;  // pictures
    bool chosenTakesTaps;
  };
  /// Tabs over the pages of a popup.
  static constexpr Style kPages{"ui/tab-normal", "ui/tab-selected", false};
  /// The buttons of the menu's bottom pane.
  static constexpr Style kButtons{"ui/button-violet", "ui/button-gold", true};

  /// `onTap` gets the number of the tab; marking it is up to the owner.
  TabRow(const NodeRef& parent, Style style, const std::function<void(int)>& onTap);

  void Mark(int chosen) const;

 private:
  std::vector<NodeRef> _tabs;
  Style _style;
};

}  // namespace tolvaret
