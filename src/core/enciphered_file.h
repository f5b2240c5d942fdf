// A bundle file as it ships, deciphered a stretch at a time as it is read.
#pragma once

#include "core/encrypt.h"
#include "engine/archive_source.h"

namespace tolvaret {

class EncipheredFile final : public ArchiveSource {
 public:
  /// Throws std::runtime_error when the file cannot be opened, std::logic_error when the cipher has no key.
  EncipheredFile(const std::filesystem::path& path, const Encrypt& cipher);

  std::uint64_t Size() const override { return _file.Size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override;

 private:
  FileSource _file;
  FileCipher _cipher;
};

}  // namespace tolvaret
