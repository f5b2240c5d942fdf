// The player and robot records that come with the key-value store. This game keeps its profiles elsewhere, but making
// a record reads its values, and so every installation has their keys.
#pragma once

#include <string>

namespace tolvaret {

class IOManager;

struct IOUser {
  IOUser(IOManager& store, const std::string& chipKey, const std::string& avatarKey);

  std::string chip;
  int avatarIndex;
};

struct IOPlayer : IOUser {
  explicit IOPlayer(IOManager& store);

  std::string name;
};

struct IORobot : IOUser {
  static constexpr int kCount = 8;

  /// `index` counts from 1.
  IORobot(IOManager& store, int index);

  int nameIndex;
};

}  // namespace tolvaret
