/*
 * Moves a panel between hidden and shown, and keeps the shared list of open popups that count in
 * step with each switch, so that its end is the one on top.
 */
#include "core/popup.h"

#include <utility>
#include <vector>

#include "core/data_manager.h"
#include "core/sound_manager.h"

namespace tolvaret {

Popup* Popup::OnTop() {
  std::vector<Handle<Popup>>& open = Data().OpenPopups;
  // Drops handles that no longer lead to a popup, so that back() below is a live one.
  std::erase_if(open, [](const Handle<Popup>& popup) { return !popup; });
  return open.empty() ? nullptr : open.back().Get();
}

Popup::Popup(Node& node, std::string_view panel, PopupManner manner)
    : Component(node), _panel(Find(panel)), _manner(manner) {
  _panel->SetScale(0);
}

void Popup::SwitchPopup(bool open) {
  using Click = PopupManner::Click;
  _open = open;
  if (_manner.setsHavePopupOpen) {
    // Taking it out first keeps a popup that is opened twice from being listed twice, and moves it
    // to the top.
    std::erase(Data().OpenPopups, Handle<Popup>(*this));
    if (open) Data().OpenPopups.emplace_back(*this);
  }
  if (_manner.click == Click::Always || _manner.click == (open ? Click::OnOpen : Click::OnClose)) PlayClick();
  if (open) _panel->SetScale(1);
  _panel->animator().SetTrigger(open ? "Show" : "Hide");
  if (open) OnOpen();
}

void Popup::OnTap(std::string_view button, std::function<void()> handler) {
  _panel->Find(button)->button().OnClick = std::move(handler);
}

void Popup::CloseOnTap(std::string_view button) {
  OnTap(button, [this] { Close(); });
}

}  // namespace tolvaret
