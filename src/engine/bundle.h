// A zip archive: scenes, layouts, pictures and sounds that ship together. Only what is read is brought into memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/archive_source.h"
#include "engine/picture.h"

struct zip;

namespace tolvaret {

class Bundle {
 public:
  /// Throws, naming the bundle, when the bytes are not a whole archive.
  Bundle(std::string name, std::unique_ptr<ArchiveSource> archive);
  Bundle(std::string name, Bytes archive)
      : Bundle(std::move(name), std::make_unique<MemorySource>(std::move(archive))) {}

  const std::string& Name() const { return _name; }
  /// In the order of the archive.
  const std::vector<std::string>& Entries() const { return _entries; }
  /// The entries "scenes/<name>.json".
  std::vector<std::string> ScenePaths() const;
  /// Throws when the entry is missing or damaged.
  Bytes Read(const std::string& entry) const;

  Bundle(Bundle&&) noexcept;
  ~Bundle();

 private:
  struct Reading;

  std::string _name;
  std::unique_ptr<Reading> _reading;  // what libzip reads through, which it only borrows
  std::unique_ptr<zip, void (*)(zip*)> _archive;
  std::vector<std::string> _entries;
};

}  // namespace tolvaret
