// The saved match of the playing mode, as a whole. Its values are stored one by one by whoever changes them.
#pragma once

#include <optional>
#include <string>

namespace tolvaret {

class VeltoGameSave {
 public:
  /// Whether there is a saved match to resume. One that cannot be right is dropped here, at no cost and with a line on
  /// standard error. Works in any scene.
  static bool CanResume();

 private:
  static std::optional<std::string> _FindFault();
};

}  // namespace tolvaret
