/*
 * Checks how amounts of gold are shortened for display. Digits are cut, not rounded.
 */
#include "core/gold_format.h"

#include <gtest/gtest.h>

namespace tolvaret {
namespace {

TEST(GoldFormat, CutsDigitsAndDropsEmptyUnits) {
  const std::pair<std::uint64_t, const char*> cases[]{
      {0, "0"},
      {999, "999"},
      {1'000, "1.000"},
      {1'005, "1.005"},
      {99'999, "99.999"},
      {100'000, "100K"},
      {999'999, "999K"},
      {1'000'999, "1M"},
      {1'005'000, "1M5K"},
      {1'100'000, "1M100K"},
      {1'999'999, "1M999K"},
      {10'040'000, "10M40K"},
      {123'456'789, "123M"},
      {1'000'500'000, "1B"},
      {1'050'000'000, "1B50M"},
      {12'345'678'901, "12B345M"},
      {999'999'999'999, "999B"},
      {1'000'000'000'000, "999.99B"},
  };
  for (const auto& [gold, text] : cases) EXPECT_EQ(VeltoGoldFormat::MoneyFormat(gold), text);
}

}  // namespace
}  // namespace tolvaret
