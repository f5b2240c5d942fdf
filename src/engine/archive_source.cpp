/*
 * Reads ranges of bytes from memory or from an open file, and refuses one that is not wholly
 * inside.
 */
#include "engine/archive_source.h"

#include <algorithm>
#include <stdexcept>

namespace tolvaret {

bool MemorySource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  // Subtracting after the first test cannot wrap, as adding offset and length could. Of 10 bytes,
  // 3 from offset 8 are refused, since 3 > 2.
  if (offset > _bytes.size() || bytes.size() > _bytes.size() - offset) return false;
  std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(), bytes.begin());
  return true;
}

FileSource::FileSource(const std::filesystem::path& path) : _file(path, std::ios::binary) {
  std::error_code error;
  _size = std::filesystem::file_size(path, error);
  if (error) throw std::runtime_error("cannot read " + path.string() + ": " + error.message());
  if (!_file) throw std::runtime_error("cannot open " + path.string());
}

bool FileSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  if (offset > _size || bytes.size() > _size - offset) return false;
  // Error flags of an earlier failed read would make the seek fail too.
  _file.clear();
  _file.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(_file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)));
}

}  // namespace tolvaret
