#include "core/encrypt.h"

#include <array>
#include <bit>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace tolvaret {
namespace {

std::u16string ToUtf16(std::string_view utf8) {
  constexpr char32_t kFirstPaired = 0x10000;
  constexpr char16_t kHighSurrogate = 0xD800;
  constexpr char16_t kLowSurrogate = 0xDC00;

  std::u16string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[i++]);
    const int length = std::countl_one(lead);  // 0 for ASCII
    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length && i < utf8.size(); ++taken) code = code << 6 | (utf8[i++] & 0x3F);
    if (code < kFirstPaired) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(kHighSurrogate + ((code - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
    }
  }
  return units;
}

std::vector<std::uint8_t> ToUtf16Bytes(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  for (const char16_t unit : ToUtf16(utf8)) {
    bytes.push_back(unit & 0xFF);
    bytes.push_back(unit >> 8);
  }
  return bytes;
}

}  // namespace

std::string Encrypt::EncryptName(std::string_view key, std::string_view data) {
  if (key.empty()) throw std::invalid_argument("a name cannot be scrambled with an empty key");
  const std::u16string key_units = ToUtf16(key);
  const std::u16string units = ToUtf16(data);

  std::string name;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unsigned scrambled = units[i] ^ key_units[i % key_units.size()];
    if (scrambled < 0x10) name += '0';
    std::array<char, 4> digits{};
    name.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), scrambled, 16).ptr);
  }
  return name;
}

void Encrypt::Initialize(std::string_view key_large, std::string_view key_fast) {
  KeyDecryptFile = ToUtf16Bytes(key_large);
  KeyDecryptMiniFile = ToUtf16Bytes(key_fast);
}

std::vector<std::uint8_t> Encrypt::DecryptFile(const std::filesystem::path& input_file) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(input_file, error);
  if (error) throw std::runtime_error("cannot read " + input_file.string() + ": " + error.message());

  std::vector<std::uint8_t> bytes(size);
  std::ifstream file(input_file, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + input_file.string());
  }
  Apply(bytes);
  return bytes;
}

void Encrypt::Apply(std::span<std::uint8_t> bytes) const {
  const std::vector<std::uint8_t>& key = KeyDecryptFile;
  if (key.empty()) throw std::logic_error("the asset cipher has no key");

  std::size_t i = 0;
  for (; i < bytes.size() && i < key.size(); ++i) bytes[i] ^= key[i];

  // Past one length of the key the cipher hops 1 to 15 bytes at a time, which keeps large files cheap.
  std::size_t gap = bytes.size() % 7;
  while (i < bytes.size()) {
    bytes[i] ^= key[i % key.size()];
    gap %= 15;
    i += gap + 1;
    gap += i % 5;
  }
}

}  // namespace tolvaret
