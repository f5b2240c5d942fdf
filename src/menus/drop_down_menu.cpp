/*
 * Works the sheet's animator through two flags, Run and Down. The open button sets Run and toggles
 * Down, while the outside and close buttons clear both.
 */
#include "menus/drop_down_menu.h"

#include <utility>

#include "core/sound_manager.h"

namespace tolvaret {

VeltoDropDownMenu::VeltoDropDownMenu(Node& node) : Component(node), _dropDown(Find("drop-down")) {
  Find("top-pane/open")->button().OnClick = [this] {
    SetRun(true);
    SetDown();
  };
  for (const std::string_view dismiss : {"outside", "close"}) {
    _dropDown->Find(dismiss)->button().OnClick = [this] {
      SetRun(false);
      SetIdle();
    };
  }
}

void VeltoDropDownMenu::OnChoose(std::string_view entry, std::function<void()> handler) {
  // OnClick is assigned, so a second call for the same entry replaces its handler. SetIdle makes
  // no click sound; that is left to the handler.
  _dropDown->Find(entry)->button().OnClick = [this, handler = std::move(handler)] {
    SetIdle();
    handler();
  };
}

void VeltoDropDownMenu::SetRun(bool running) {
  PlayClick();
  _dropDown->animator().SetBool("Run", running);
}

void VeltoDropDownMenu::SetDown() {
  Animator& animator = _dropDown->animator();
  _dropDown->SetScale(1);  // folding ends at scale 0
  animator.SetBool("Down", !animator.GetBool("Down"));
}

void VeltoDropDownMenu::SetIdle() { _dropDown->animator().SetBool("Down", false); }

}  // namespace tolvaret
