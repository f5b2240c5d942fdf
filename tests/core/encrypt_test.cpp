/*
 * Checks the cipher for names and for file contents. Names are XORed with a repeating key and
 * written as hex. File contents are changed in place, and applying the cipher a second time
 * restores them, which the tests use to make their own stored data. FileCipher and EncipheredFile
 * must give the same bytes for a stretch as deciphering the whole file would.
 */
#include "core/encrypt.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

#include "core/enciphered_file.h"

namespace tolvaret {
namespace {

// Both bytes of this character are non-zero, so every byte that the cipher touches changes.
Encrypt CipherOf130Bytes() {
  // U+0141 is the byte pair 41 01 in little-endian UTF-16, so 65 of them make 130 key bytes with
  // 0x41 at even and 0x01 at odd offsets.
  std::string key;
  for (int i = 0; i < 65; ++i) key += "\u0141";
  Encrypt cipher;
  cipher.Initialize(key, "");
  return cipher;
}

TEST(Encrypt, ScramblesNamesUnitByUnit) {
  EXPECT_EQ(Encrypt::EncryptName("key", ""), "");
  // The key repeats as "abab": a^a and b^b give 00, c^a gives 02 and A^b gives 23.
  EXPECT_EQ(Encrypt::EncryptName("ab", "abcA"), "00000223");
  // Units above 0xff take four digits: 20ac^61 is 20cd, and the emoji is two surrogates, d83d and
  // de00, each XORed with 61.
  EXPECT_EQ(Encrypt::EncryptName("a", "\u20ac\U0001F600"), "20cdd85cde61");
  EXPECT_THROW(Encrypt::EncryptName("", "name"), std::invalid_argument);
}

TEST(Encrypt, TouchesTheHeadDenselyAndTheRestInSteps) {
  // Up to 130 bytes everything changes. Beyond that the gaps depend on the size: 1, 2 and 5 for
  // 140 bytes, an even 5 for 200.
  const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
      {100, {}},
      {131, {130}},
      {140, {130, 131, 133, 138}},
      {200, {130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 195}},
  };
  for (const auto& [size, stepped] : cases) {
    std::vector<std::uint8_t> expected(size);
    // The buffer is all zeros, so a touched byte shows the key byte itself. The key length is
    // even, so the parity of the position is enough to know it.
    const auto touch = [&](std::size_t i) { expected[i] = i % 2 == 0 ? 0x41 : 0x01; };
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 130); ++i) touch(i);
    std::ranges::for_each(stepped, touch);

    std::vector<std::uint8_t> bytes(size);
    CipherOf130Bytes().Apply(bytes);
    EXPECT_EQ(bytes, expected) << size << " bytes";
  }
}

std::vector<std::uint8_t> Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

// A file of several strides, so that stretches begin before, on and after the places where the steps are noted.
TEST(Encrypt, DeciphersAnyStretchOfAFileAsTheWholeWouldBe) {
  const Encrypt cipher = CipherOf130Bytes();
  const std::vector<std::uint8_t> plain = Counting(70'001);
  std::vector<std::uint8_t> stored = plain;
  cipher.Apply(stored);
  const FileCipher file(cipher, stored.size());

  const std::pair<std::size_t, std::size_t> stretches[] = {
      {0, 0},      {0, 70'001}, {5, 20},          {100, 60},    {130, 1},
      {16'383, 2}, {16'384, 9}, {40'000, 17'000}, {69'990, 11}, {33'333, 1},
  };
  for (const auto& [offset, length] : stretches) {
    std::vector<std::uint8_t> bytes(stored.begin() + offset, stored.begin() + offset + length);
    file.Apply(bytes, offset);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), plain.begin() + offset)) << offset << "+" << length;
  }
  // A cipher that was never initialised is refused at construction.
  EXPECT_THROW(FileCipher(Encrypt(), 10), std::logic_error);
}

TEST(EncipheredFile, ReadsDecipheredStretchesAndReportsAMissingFile) {
  const Encrypt cipher = CipherOf130Bytes();
  const std::vector<std::uint8_t> plain = Counting(5000);
  std::vector<std::uint8_t> stored = plain;
  cipher.Apply(stored);
  // The process id keeps test processes that run at the same time from sharing one file.
  const std::filesystem::path path = testing::TempDir() + "tolvaret-cipher-" + std::to_string(getpid());
  std::ofstream(path, std::ios::binary) << std::string(stored.begin(), stored.end());

  EncipheredFile file(path, cipher);
  EXPECT_EQ(file.Size(), plain.size());
  std::vector<std::uint8_t> bytes(300);
  ASSERT_TRUE(file.ReadAt(4700, bytes));
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), plain.begin() + 4700));
  ASSERT_TRUE(file.ReadAt(0, bytes));  // back again, as an archive is read
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), plain.begin()));
  // 4701 + 300 is one byte past the end, so the read fails as a whole.
  EXPECT_FALSE(file.ReadAt(4701, bytes));

  std::filesystem::remove(path);
  EXPECT_THROW(EncipheredFile(path, cipher), std::runtime_error);
}

}  // namespace
}  // namespace tolvaret
