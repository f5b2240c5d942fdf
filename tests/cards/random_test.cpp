/*
 * Checks where random numbers get their seeds and whether the results are spread evenly. Each
 * operation makes a generator from the ticks plus a call count, so neighbouring calls use
 * neighbouring seeds, and the chi-square tests look for patterns that this could cause. The ticks
 * stand still within a test unless it moves them, which makes the outcomes repeatable.
 */
#include <array>
#include <map>
#include <span>

#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using RandomTest = CardEngineFixture;

constexpr int kWide = 1 << 30;

// Pearson's statistic against an even spread.
double ChiSquare(std::span<const int> counts, int total) {
  // Counts of 3 and 1 out of 4 have 2 expected in each cell and give 0.5 + 0.5 = 1.
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double sum = 0;
  for (const int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

TEST_F(RandomTest, EachOperationIsSeededWithTheTicksPlusItsClassesCallCount) {
  const auto firstOf = [](std::uint32_t seed) { return SeededGenerator(seed).Next(kWide); };
  EXPECT_EQ(Utils::RandomizeInt(kWide), firstOf(1001));

  // The deck's shuffle must not advance the count of Utils, so the next seed is 5000 + 2 and not
  // 5003.
  const VeltoDeck shuffledOnItsOwnCount;
  ticks = 5000;
  EXPECT_EQ(Utils::RandomizeInt(kWide), firstOf(5002));

  // These are calls 3 to 9999. The count then starts again at 0, and the seed is the bare ticks.
  for (int call = 3; call < 10000; ++call) Utils::RandomizeInt(1);
  EXPECT_EQ(Utils::RandomizeInt(kWide), firstOf(5000));
  EXPECT_EQ(Utils::RandomizeInt(0), 0);
}

TEST_F(RandomTest, NumbersFromConsecutiveSeedsAreEvenAndIndependent) {
  constexpr int kPairs = 4999;  // within one period of the call count
  std::array<int, 100> pairs{};
  for (int i = 0; i < kPairs; ++i) {
    // The leading digit of one number is paired with the last digit of the next: 7312 followed by
    // 4 lands in cell 74.
    const int high = Utils::RandomizeInt(10000) / 1000;
    const int low = Utils::RandomizeInt(10);
    ++pairs.at(high * 10 + low);
  }
  EXPECT_LT(ChiSquare(pairs, kPairs), 148.2);  // 99 degrees of freedom, p = 0.001
}

TEST_F(RandomTest, AShuffleEmptiesItsListAndGivesEveryOrderEqually) {
  constexpr int kShuffles = 9600;
  const std::vector items{0, 1, 2, 3};
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < kShuffles; ++i) {
    std::vector list = items;
    ++orders[Utils::Randomize(list)];
    ASSERT_TRUE(list.empty());
  }

  std::vector<int> counts;
  for (const auto& [order, count] : orders) {
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(items));
    counts.push_back(count);
  }
  // An order that never came up would be absent from the map and so from the statistic, which is
  // why all 24 must be there first.
  ASSERT_EQ(counts.size(), 24U);
  EXPECT_LT(ChiSquare(counts, kShuffles), 49.7);  // 23 degrees of freedom, p = 0.001
}

TEST_F(RandomTest, ARunRepeatsFromTheSameTicks) {
  const auto first = VeltoDeck().GetCards(108);
  EXPECT_NE(VeltoDeck().GetCards(108), first);

  // The ticks are the same as at the start; the new engine sets the call counts back, and the
  // first shuffle repeats.
  Restart();
  EXPECT_EQ(VeltoDeck().GetCards(108), first);
}

}  // namespace
}  // namespace tolvaret
