// The game as the desktop runs it: in a window, in real time, on the player's data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/application.h"

namespace tolvaret {

struct DesktopOptions {
  std::filesystem::path dataFolder;  // empty for the system's place
  std::string size = "1280x720";     // of the window
  RunOptions run;                    // its seed is drawn afresh
};

/// Plays until the player quits, and answers the exit status. When the game cannot start, or has to stop, the reason
/// goes to standard error and to `tell`, which is for showing it to the player.
int PlayOnDesktop(DesktopOptions options, const std::function<void(const std::string& reason)>& tell);

}  // namespace tolvaret
