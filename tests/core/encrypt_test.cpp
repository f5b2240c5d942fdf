#include "core/encrypt.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

namespace tolvaret {
namespace {

// Both bytes of this character are non-zero, so every byte that the cipher touches changes.
Encrypt CipherOf130Bytes() {
  std::string key;
  for (int i = 0; i < 65; ++i) key += "\u0141";
  Encrypt cipher;
  cipher.Initialize(key, "");
  return cipher;
}

TEST(Encrypt, ScramblesNamesUnitByUnit) {
  EXPECT_EQ(Encrypt::EncryptName("key", ""), "");
  EXPECT_EQ(Encrypt::EncryptName("ab", "abcA"), "00000223");
  EXPECT_EQ(Encrypt::EncryptName("a", "\u20ac\U0001F600"), "20cdd85cde61");
  EXPECT_THROW(Encrypt::EncryptName("", "name"), std::invalid_argument);
}

TEST(Encrypt, TouchesTheHeadDenselyAndTheRestInSteps) {
  const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
      {100, {}},
      {131, {130}},
      {140, {130, 131, 133, 138}},
      {200, {130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 195}},
  };
  for (const auto& [size, stepped] : cases) {
    std::vector<std::uint8_t> expected(size);
    const auto touch = [&](std::size_t i) { expected[i] = i % 2 == 0 ? 0x41 : 0x01; };
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 130); ++i) touch(i);
    std::ranges::for_each(stepped, touch);

    std::vector<std::uint8_t> bytes(size);
    CipherOf130Bytes().Apply(bytes);
    EXPECT_EQ(bytes, expected) << size << " bytes";
  }
}

TEST(Encrypt, DeciphersAFileAndReportsAMissingOneOrAMissingKey) {
  const Encrypt cipher = CipherOf130Bytes();
  std::vector<std::uint8_t> plain(5000);
  std::iota(plain.begin(), plain.end(), 0);
  std::vector<std::uint8_t> stored = plain;
  cipher.Apply(stored);
  const std::filesystem::path file = testing::TempDir() + "tolvaret-cipher-" + std::to_string(getpid());
  std::ofstream(file, std::ios::binary) << std::string(stored.begin(), stored.end());

  EXPECT_EQ(cipher.DecryptFile(file), plain);
  EXPECT_THROW(Encrypt().DecryptFile(file), std::logic_error);
  std::filesystem::remove(file);
  EXPECT_THROW(cipher.DecryptFile(file), std::runtime_error);
}

}  // namespace
}  // namespace tolvaret
