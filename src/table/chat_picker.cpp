/*
 * Hides the panel with a scale of 0, and resets its scroll position whenever it opens again.
 */
#include "table/chat_picker.h"

#include "core/sound_manager.h"

namespace tolvaret {

void ChatPicker::Switch(bool status) const {
  if (status) PlayClick();
  const bool opens = status && !Showing();
  _panel->SetScale(opens ? 1 : 0);
  if (!opens) return;
  _panel->Find("view")->scrollView().SetScrollPosition(1);
  _panel->animator().SetTrigger("Show");
}

}  // namespace tolvaret
