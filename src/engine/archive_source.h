// Where the bytes of an archive come from: a stretch at a time, so that a large one need not lie in memory whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/picture.h"

namespace tolvaret {

class ArchiveSource {
 public:
  virtual ~ArchiveSource() = default;

  virtual std::uint64_t Size() const = 0;
  /// Fills all of `bytes` from `offset`. False when it cannot, or when that is past the end.
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
};

class MemorySource final : public ArchiveSource {
 public:
  explicit MemorySource(Bytes bytes) : _bytes(std::move(bytes)) {}

  std::uint64_t Size() const override { return _bytes.size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override;

 private:
  Bytes _bytes;
};

/// A file that stays open, and is read where it is asked.
class FileSource final : public ArchiveSource {
 public:
  /// Throws std::runtime_error, naming the file, when it cannot be opened.
  explicit FileSource(const std::filesystem::path& path);

  std::uint64_t Size() const override { return _size; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override;

 private:
  std::ifstream _file;
  std::uint64_t _size = 0;
};

}  // namespace tolvaret
