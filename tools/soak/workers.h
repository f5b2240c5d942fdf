// Runs numbered units of work side by side. Each has a process and a folder of its own, so that no unit depends on
// another or on how many run at once, and a crash or a hang takes only its own unit with it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "soak/tally.h"

namespace tolvaret::soak {

struct Work {
  /// Throws to fail. The folder is empty.
  std::function<void(int unit, const std::filesystem::path& folder, Tally& tally)> run;
  std::function<std::string(int unit)> replayCommand;
};

struct Outcome {
  Tally tally;
  int failures = 0;
};

/// Reports each failure on standard error, and starts no more units after a few.
Outcome RunSideBySide(const Work& work, int units, int jobs);
/// In this process, where a debugger can follow it.
Outcome RunHere(const Work& work, int unit);

}  // namespace tolvaret::soak
