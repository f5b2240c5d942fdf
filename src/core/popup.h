// The base of all popups: a panel that starts hidden and has an animator with the clips "Show" and "Hide".
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene.h"

namespace tolvaret {

/// Where popups differ.
struct PopupManner {
  enum class Click { Always, OnOpen, OnClose, Never };

  /// Which switches play the click sound.
  Click click = Click::Always;
  /// Whether it counts as an open popup of the menu while it is open, as VeltoDataManager::HavePopupOpen tells: the
  /// menu's back key closes the one on top, and asks to quit only when none is open.
  bool setsHavePopupOpen = true;
};

class Popup : public Component {
 public:
  void SwitchPopup(bool open);
  /// Whether the last switch opened it.
  bool IsOpen() const { return _open; }
  /// What its close button and the back key do.
  virtual void Close() { SwitchPopup(false); }

  /// Of the open popups that count, the one opened last, which lies on top; none when none is open.
  static Popup* OnTop();

 protected:
  /// `panel` is the name of the popup's node in the scene.
  Popup(Node& node, std::string_view panel, PopupManner manner = {});

  /// Comes at the end of every SwitchPopup(true).
  virtual void OnOpen() {}

  const NodeRef& Panel() const { return _panel; }
  /// Gives a handler to the button of that name inside the panel.
  void OnTap(std::string_view button, std::function<void()> handler);
  /// Lets that button close the popup.
  void CloseOnTap(std::string_view button);

 private:
  NodeRef _panel;
  PopupManner _manner;
  bool _open = false;
};

}  // namespace tolvaret
