// A zip archive in memory: scenes, layouts, pictures and sounds that ship together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/picture.h"

struct zip;

namespace tolvaret {

class Bundle {
 public:
  /// Throws, naming the bundle, when the bytes are not a whole archive.
  Bundle(std::string name, Bytes archive);

  const std::string& Name() const { return _name; }
  /// In the order of the archive.
  const std::vector<std::string>& Entries() const { return _entries; }
  /// The entries "scenes/<name>.json".
  std::vector<std::string> ScenePaths() const;
  /// Throws when the entry is missing or damaged.
  Bytes Read(const std::string& entry) const;

 private:
  std::string _name;
  Bytes _bytes;
  std::unique_ptr<zip, void (*)(zip*)> _archive;
  std::vector<std::string> _entries;
};

}  // namespace tolvaret
