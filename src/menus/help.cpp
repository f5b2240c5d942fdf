/*
 * Shows one page at a time and marks its tab. A tap on a tab clicks first; opening the popup shows
 * the first page without that click.
 */
#include "menus/help.h"

#include "core/sound_manager.h"

namespace tolvaret {

VeltoHelp::VeltoHelp(Node& node)
    : Popup(node, "help-popup"),
      _tabs(Panel(), TabRow::kPages, [this](int index) { ChangeTab(index); }),
      _pages(Panel()->FindAll("page")) {
  CloseOnTap("close");
}

void VeltoHelp::ChangeTab(int index) {
  PlayClick();
  _ShowPage(index);
}

void VeltoHelp::_ShowPage(int index) {
  _ChangeColorButton(index);
  for (int i = 0; i < std::ssize(_pages); ++i) _pages[i]->SetActive(i == index);
  _pages.at(index)->scrollView().SetScrollPosition(1);
}

}  // namespace tolvaret
