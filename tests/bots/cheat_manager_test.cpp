/*
 * Checks how the assist fades with experience, picks a lead colour from a hand, lists the colours
 * and signs of that hand and filters a bot's cards by them. The percentage and the lead colour are
 * static and need no setup. The list is state: UpdateGoodItem stores it for the family of the
 * hand, and GetGoodItem and GetGoodCardsFitWith read it afterwards.
 */
#include "bots/cheat_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "bots/card_names.h"

namespace tolvaret {
namespace {

using enum VeltoColorType;
using enum VeltoMorvaSide;
using testing::ElementsAre;
using testing::IsEmpty;

class AssistTest : public testing::Test {
 protected:
  template <CardFamily F>
  const auto& ItemsFor(const std::string& hand) {
    assist.UpdateGoodItem(CardsNamed<F>(hand));
    return assist.GetGoodItem<F>();
  }

  template <CardFamily F>
  std::string Kept(const std::string& cards) const {
    return NamesOf(assist.GetGoodCardsFitWith(CollectionNamed<F>(cards)));
  }

  VeltoCheatManager assist;
};

TEST_F(AssistTest, FadesWithTheGamesPlayed) {
  // Both edges of each step are pinned: 9 games still give 0.5 and 10 give 0.35. A negative count
  // is treated like none.
  const std::vector<std::pair<int, float>> cases{{-25, 0.5f}, {0, 0.5f},   {9, 0.5f},   {10, 0.35f},
                                                 {19, 0.35f}, {20, 0.25f}, {29, 0.25f}, {30, 0.15f},
                                                 {39, 0.15f}, {40, 0.1f},  {9000, 0.1f}};
  for (const auto& [games, percent] : cases) EXPECT_EQ(VeltoCheatManager::GetGoodPercent(games), percent) << games;
}

TEST_F(AssistTest, NamesTheLeadColor) {
  // A lead of two cards decides at once; below that, points do. Level colours go to blue before
  // yellow, unlike in the card choice tests. A single green-0 has neither points nor a sufficient
  // lead and falls back to red, while two of them win by count.
  const std::vector<std::pair<const char*, VeltoColorType>> cases{
      {"blue-1 blue-2 blue-3 yellow-skip yellow-draw-two", YELLOW},       // points, while one card behind
      {"blue-1 blue-2 blue-3 blue-4 yellow-skip yellow-draw-two", BLUE},  // count, when two ahead
      {"yellow-5 blue-5", BLUE},
      {"green-5 red-5", RED},
      {"green-1 green-2 green-3 yellow-1 yellow-2 yellow-3 red-9", YELLOW},
      {"green-1 wild wild-draw-four", GREEN},
      {"wild", RED},
      {"green-0", RED},
      {"green-0 green-0", GREEN},
  };
  for (const auto& [hand, color] : cases) {
    EXPECT_EQ(VeltoCheatManager::GetColorCheat(CollectionNamed<Classic>(hand), LightSide), color) << hand;
  }
}

TEST_F(AssistTest, NamesAColorOfTheSideInPlay) {
  // Without a coloured card the answer is the first colour of the side: pink here, red on the
  // light side.
  EXPECT_EQ(VeltoCheatManager::GetColorCheat(CollectionNamed<Morva>("dark-wild"), DarkSide), PINK);
  EXPECT_EQ(VeltoCheatManager::GetColorCheat(CollectionNamed<Morva>("purple-2 teal-1"), DarkSide), PURPLE);
  EXPECT_EQ(VeltoCheatManager::GetColorCheat(CollectionNamed<Morva>(""), LightSide), RED);
  // The side belongs to a Morva match that is saved meanwhile.
  EXPECT_EQ(VeltoCheatManager::GetColorCheat(CollectionNamed<Gorrin>("wild"), DarkSide), RED);
}

TEST_F(AssistTest, GoodItemsAreNumbersLeadActionsAndWilds) {
  using enum VeltoTypeComponent;
  EXPECT_THAT(ItemsFor<Classic>("wild red-5 red-skip blue-7 green-draw-two"),
              ElementsAre(Red, Five, Red, Skip, Blue, Seven, Wild));
  // Numbers are listed in any colour, actions only in the lead colour. Three blue cards against
  // one yellow put blue ahead, so the yellow action drops out; with two, yellow leads on points
  // and keeps it.
  EXPECT_THAT(ItemsFor<Classic>("yellow-draw-two blue-1 blue-2 blue-3"),
              ElementsAre(Blue, One, Blue, Two, Blue, Three));
  EXPECT_THAT(ItemsFor<Classic>("yellow-draw-two blue-1 blue-2"), ElementsAre(Yellow, Draw2, Blue, One, Blue, Two));
  EXPECT_THAT(ItemsFor<Classic>(""), IsEmpty());
}

TEST_F(AssistTest, EachFamilyHasItsOwnItems) {
  using M = VeltoMorvaTypeComponent;
  using G = VeltoGorrinTypeComponent;
  using T = VeltoTuveshTypeComponent;
  // All three updates run before the first check, so one that overwrote another family's list
  // would show.
  const auto& morva = ItemsFor<Morva>("teal-skip-everyone pink-flip dark-wild");
  const auto& gorrin = ItemsFor<Gorrin>("green-trade-hands wild-hit-fire");
  const auto& tuvesh = ItemsFor<Tuvesh>("red-discard-color blue-2");
  EXPECT_THAT(morva, ElementsAre(M::MorvaDarkTeal, M::SkipEveryone, M::MorvaDarkWild));
  EXPECT_THAT(gorrin, ElementsAre(G::GorrinGreen, G::TradeHands, G::GorrinWildHitFire));
  EXPECT_THAT(tuvesh, ElementsAre(T::Red, T::DiscardColor, T::Blue, T::Two));
  EXPECT_THAT(assist.GetGoodItem<Classic>(), IsEmpty());
}

TEST_F(AssistTest, LeavesABotTheCardsThatTheHumanCanFollow) {
  const std::string bot = "red-skip yellow-5 blue-2 green-skip wild";
  EXPECT_EQ(Kept<Classic>(bot), "");  // before the first update
  ItemsFor<Classic>("red-5");
  EXPECT_EQ(Kept<Classic>(bot), "red-skip yellow-5 wild");
  ItemsFor<Classic>("wild-draw-four");
  // A human hand of only a wild leaves the bot nothing, not even its own wild.
  EXPECT_EQ(Kept<Classic>(bot), "");

  ItemsFor<Morva>("red-5");  // as they stand after a flip
  // A light hand still matches dark cards by number, but the dark wild is not kept.
  EXPECT_EQ(Kept<Morva>("pink-2 teal-5 dark-wild"), "teal-5");
}

}  // namespace
}  // namespace tolvaret
