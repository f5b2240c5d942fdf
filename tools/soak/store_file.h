// The store of a running game, opened a second time from outside. So it shows just what a kill would leave.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "platform/owned.h"

namespace tolvaret::soak {

class StoreFile {
 public:
  explicit StoreFile(const std::filesystem::path& dataFolder);

  /// Whether the game has written to it since the last call.
  bool Changed();
  void CopyTo(const std::filesystem::path& dataFolder);
  /// Removes, replaces or garbles one value at random.
  void Damage(Random& dice);

 private:
  /// Answers with the first column of each row.
  std::vector<std::string> _Run(const std::string& sql, std::initializer_list<std::string_view> parameters = {});

  platform::Owned<sqlite3, sqlite3_close> _connection;
  std::string _version;
};

}  // namespace tolvaret::soak
