/*
 * Pins the numbers that VeltoEstimate derives from hand sizes and dice. One test runs a table of
 * fixed results through member function pointers, with dice that hold no rolls; the other calls
 * the rolled estimates many times and checks their range. The rolls in the card choice tests sit
 * on the edges of these values.
 */
#include "bots/estimate.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bots/loaded_dice.h"

namespace tolvaret {
namespace {

using E = VeltoEstimate;

TEST(Estimate, FollowsTheHandSizes) {
  struct Case {
    const char* name;
    float (E::*estimate)() const;
    HandSizes sizes;
    float expected;
  };
  // The action results fit 50 less 5 for each card of the shorter neighbour: 2 cards give 40, 11
  // give -5. Reverse fits 50 plus 5 for each card that the previous player holds beyond the next:
  // 12 against 1 gives 105.
  const std::vector<Case> cases{
      {"action, by the shorter neighbour", &E::EstimateAction, {.own = 9, .next = 7, .previous = 2}, 40},
      {"action is not clamped", &E::EstimateAction, {.own = 9, .next = 11, .previous = 12}, -5},
      {"action, with a long hand", &E::EstimateAction, {.own = 10, .next = 11, .previous = 12}, 100},
      {"wild, by the shorter neighbour", &E::EstimateWild, {.next = 1, .previous = 6}, 90},
      {"wild is not clamped", &E::EstimateWild, {.next = 12, .previous = 11}, -10},
      {"reverse, away from a short hand", &E::EstimateReverse, {.next = 1, .previous = 12}, 105},
      {"reverse, towards a short hand", &E::EstimateReverse, {.next = 7, .previous = 2}, 25},
      {"draw card", &E::EstimateDrawTwo, {.next = 4, .previous = 1}, 60},
      {"skip", &E::EstimateSkip, {.next = 4, .least = 1}, 68},
      {"skip everyone", &E::EstimateSkipEveryOne, {.next = 9, .least = 4}, 68},
      {"skip everyone, with an empty seat", &E::EstimateSkipEveryOne, {.next = 9, .least = 0}, 100},
      {"flip", &E::EstimateFlip, {.own = 3, .next = 1}, 0},
      {"trade, with the shortest hand", &E::EstimateTradeHand, {.own = 2, .least = 3}, 90},
      {"trade, without it", &E::EstimateTradeHand, {.own = 3, .least = 3}, 0},
      {"challenge of 1 card", &E::EstimateChallenge, {.last = 1}, 95},
      {"challenge of 5 cards", &E::EstimateChallenge, {.last = 5}, 75},
      {"challenge of 6 cards", &E::EstimateChallenge, {.last = 6}, 62},
      {"challenge of 8 cards", &E::EstimateChallenge, {.last = 8}, 56},
      {"challenge of 9 cards", &E::EstimateChallenge, {.last = 9}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedDice noRolls({});
    EXPECT_EQ((E(c.sizes, noRolls).*c.estimate)(), c.expected);
  }
}

TEST(Estimate, AnAttackOnFiveCardsOrMoreIsAFreshWhimBelowFifty) {
  Random random(1);
  FairDice dice(random);
  const E estimate({.next = 5, .least = 5}, dice);
  for (const auto attack : {&E::EstimateDrawTwo, &E::EstimateSkip, &E::EstimateSkipEveryOne}) {
    std::set<float> seen;
    // With 50 equally likely values, 2000 calls practically cannot miss one, and the fixed seed
    // makes the outcome repeat.
    for (int call = 0; call < 2000; ++call) seen.insert((estimate.*attack)());
    EXPECT_EQ(seen.size(), 50U);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 49);
  }
}

}  // namespace
}  // namespace tolvaret
