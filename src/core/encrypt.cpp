/*
 * Turns text keys into UTF-16 bytes and XORs file contents with them; names are scrambled by a
 * similar repeated XOR. Initialize has to run before any file work, because a FileCipher copies
 * KeyDecryptFile when it is built and throws if that is empty. Encrypt::Apply covers a whole file
 * through a temporary FileCipher, while a lasting one serves single stretches. Both follow the
 * path laid down by _Next, so a change to that rule makes files enciphered earlier unreadable.
 */
#include "core/encrypt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <stdexcept>

namespace tolvaret {
namespace {

// Expects well-formed UTF-8 and does not check it. The bytes C3 A9 give 0x03 << 6 | 0x29, which is
// 0xE9.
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
      // U+1F600 becomes D83D DE00.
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

/// How far apart the cipher's place is noted: a read walks at most this far before it deciphers.
constexpr std::uint64_t kMarkStride = 16 << 10;

}  // namespace

std::string Encrypt::EncryptName(std::string_view key, std::string_view data) {
  if (key.empty()) throw std::invalid_argument("a name cannot be scrambled with an empty key");
  const std::u16string key_units = ToUtf16(key);
  const std::u16string units = ToUtf16(data);

  std::string name;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unsigned scrambled = units[i] ^ key_units[i % key_units.size()];
    // to_chars writes no leading zero, so 0x5 needs one to become "05", while 0x1a3 stays "1a3".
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

void Encrypt::Apply(std::span<std::uint8_t> bytes) const { FileCipher(*this, bytes.size()).Apply(bytes, 0); }

FileCipher::FileCipher(const Encrypt& cipher, std::uint64_t file_size) : _key(cipher.KeyDecryptFile), _size(file_size) {
  if (_key.empty()) throw std::logic_error("the asset cipher has no key");
  // So short a file is XORed byte by byte in full and needs no marks.
  if (_size <= _key.size()) return;
  // Past one length of the key the cipher hops 1 to 15 bytes at a time, which keeps large files cheap.
  for (Step step{_key.size(), _size % 7}; step.at < _size; step = _Next(step)) {
    while (_marks.size() * kMarkStride <= step.at) _marks.push_back(step);
  }
}

void FileCipher::Apply(std::span<std::uint8_t> bytes, std::uint64_t offset) const {
  const std::uint64_t end = std::min(offset + bytes.size(), _size);
  for (std::uint64_t i = offset; i < std::min<std::uint64_t>(end, _key.size()); ++i) bytes[i - offset] ^= _key[i];
  if (_marks.empty() || end <= _key.size()) return;

  // Near the end of the file a stride may hold no step and so have no mark; the last mark then
  // serves, and the walk goes on from there.
  Step step = _marks[std::min<std::size_t>(offset / kMarkStride, _marks.size() - 1)];
  while (step.at < offset) step = _Next(step);
  for (; step.at < end; step = _Next(step)) bytes[step.at - offset] ^= _key[step.at % _key.size()];
}

// With a 16-byte key and a 100-byte file the walk starts at 16 with gap 100 % 7 = 2. The next
// steps are 19 with gap 6, then 26 with gap 7.
FileCipher::Step FileCipher::_Next(Step step) {
  step.gap %= 15;
  step.at += step.gap + 1;
  step.gap += step.at % 5;
  return step;
}

}  // namespace tolvaret
