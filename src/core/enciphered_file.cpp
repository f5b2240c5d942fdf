/*
 * Reads a stretch of the file, then deciphers it in place, giving the cipher the same offset.
 */
#include "core/enciphered_file.h"

namespace tolvaret {

// _file must stay declared before _cipher, which needs its size.
EncipheredFile::EncipheredFile(const std::filesystem::path& path, const Encrypt& cipher)
    : _file(path), _cipher(cipher, _file.Size()) {}

bool EncipheredFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  if (!_file.ReadAt(offset, bytes)) return false;
  _cipher.Apply(bytes, offset);
  return true;
}

}  // namespace tolvaret
