// The player's data folder, held by one running copy of the game at a time.
#pragma once

#include <dirent.h>

#include <filesystem>

#include "platform/owned.h"

namespace tolvaret::platform {

class DataFolder {
 public:
  /// The system's place for this user's application data.
  static std::filesystem::path Default();

  /// Makes the folder if need be. Throws, with nothing changed, when it cannot be written or another copy holds it.
  explicit DataFolder(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  Owned<DIR, closedir> _lock;  // the system lets go of it however the process ends
};

}  // namespace tolvaret::platform
