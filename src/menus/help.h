// The rules: one scrolling page for each mode.
#pragma once

#include <vector>

#include "core/popup.h"
#include "menus/tab_row.h"

namespace tolvaret {

class VeltoHelp final : public Popup {
 public:
  explicit VeltoHelp(Node& node);

  /// The pages are in the order of the modes.
  void ChangeTab(int index);

 private:
  void OnOpen() override { _ShowPage(0); }
  void _ShowPage(int index);
  void _ChangeColorButton(int index) const { _tabs.Mark(index); }

  TabRow _tabs;
  std::vector<NodeRef> _pages;
};

}  // namespace tolvaret
