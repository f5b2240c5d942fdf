#pragma once

#include <cstdint>
#include <filesystem>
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

  // Reads a whole file and deciphers it. Throws std::runtime_error when it cannot be read.
  std::vector<std::uint8_t> DecryptFile(const std::filesystem::path& input_file) const;

  // Enciphers or deciphers in place: the rule is its own inverse. Throws std::logic_error without a key.
  void Apply(std::span<std::uint8_t> bytes) const;

  // The keys as UTF-16 little-endian bytes. The bundles use only the first.
  std::vector<std::uint8_t> KeyDecryptFile;
  std::vector<std::uint8_t> KeyDecryptMiniFile;
};

}  // namespace tolvaret
