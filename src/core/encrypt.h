#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaret {

// The asset cipher: scrambles the names of the bundle files and deciphers their bytes. It keeps casual eyes out and is
// no protection against a determined reader. The asset build compiles this file too, so it needs only the standard
// library.
class Encrypt {
 public:
  // Each UTF-16 unit of `data` XOR the repeated key, in lower-case hexadecimal of at least two digits. The key-value
  // store scrambles its key names this way too. Both texts are UTF-8; throws std::invalid_argument for an empty key.
  static std::string EncryptName(std::string_view key, std::string_view data);

  void Initialize(std::string_view key_large, std::string_view key_fast);

  // Enciphers or deciphers a whole file in place: the rule is its own inverse. Throws std::logic_error without a key.
  void Apply(std::span<std::uint8_t> bytes) const;

  // The keys as UTF-16 little-endian bytes. The bundles use only the first.
  std::vector<std::uint8_t> KeyDecryptFile;
  std::vector<std::uint8_t> KeyDecryptMiniFile;
};

// The cipher of one file of a known size, which deciphers any stretch of it without the bytes before: which bytes are
// touched depends on the size and on all the steps before them, so where the steps stand is noted every so often.
class FileCipher {
 public:
  // Throws std::logic_error when `cipher` has no key.
  FileCipher(const Encrypt& cipher, std::uint64_t file_size);

  // Enciphers or deciphers in place the bytes that lie at `offset` of the file.
  void Apply(std::span<std::uint8_t> bytes, std::uint64_t offset) const;

 private:
  // The cipher stands on a byte that it touches, with the gap as it is before the next step.
  struct Step {
    std::uint64_t at;
    std::uint64_t gap;
  };

  static Step _Next(Step step);

  std::vector<std::uint8_t> _key;
  std::uint64_t _size;
  std::vector<Step> _marks;  // the first step at or past each multiple of a stride
};

}  // namespace tolvaret
