// The kind tests, against the make-up of the four decks.
#include <gtest/gtest.h>

#include "match/game_logic.h"

namespace tolvaret {
namespace {

// Walks the indexes of each mode from 0 until the first that is no valid card, so it relies on a
// deck's indexes having no gaps.
PerMode<int> CountFaces(bool (*test)(MaybeCard)) {
  PerMode<int> counts{};
  for (const VeltoGameType mode : kModes) {
    for (int index = 0; AnyCard(mode, index).IsValid(); ++index) counts[mode] += test(AnyCard(mode, index)) ? 1 : 0;
  }
  return counts;
}

TEST(CardKinds, EachTestFindsItsCardsInEveryFamilyAndIsFalseForNoCard) {
  using Is = VeltoGameLogic;
  // The four counts go by mode: NORMAL, MORVA, GORRIN, TUVESH. The rows below IsWild add up to
  // IsAction in each, for NORMAL 8 skips + 8 reverses + 8 draw-twos = 24, so a new action kind
  // needs both its own row and a higher IsAction.
  const std::vector<std::pair<bool (*)(MaybeCard), PerMode<int>>> cases{
      {Is::IsNumber, {80, 144, 72, 72}}, {Is::IsAction, {24, 64, 32, 28}},   {Is::IsWild, {4, 16, 8, 10}},
      {Is::IsSkip, {8, 8, 8, 8}},        {Is::IsSkipEveryOne, {0, 8, 0, 0}}, {Is::IsReverse, {8, 16, 8, 8}},
      {Is::IsDrawOne, {0, 8, 0, 8}},     {Is::IsDrawTwo, {8, 0, 0, 0}},      {Is::IsDrawFive, {0, 8, 0, 0}},
      {Is::IsFlip, {0, 16, 0, 0}},       {Is::IsHit2, {0, 0, 8, 0}},         {Is::IsDiscardAllCard, {0, 0, 4, 0}},
      {Is::IsTradeHands, {0, 0, 4, 0}},  {Is::IsDiscardColor, {0, 0, 0, 4}},
  };
  for (const auto& [test, faces] : cases) {
    EXPECT_EQ(CountFaces(test), faces);
    EXPECT_FALSE(test(std::nullopt));
  }
}

}  // namespace
}  // namespace tolvaret
