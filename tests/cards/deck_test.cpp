/*
 * Checks how a deck is filled, drawn from and biased towards wanted cards. A plain draw takes
 * cards from the front, while a biased draw first rolls for a card that fits the given items and
 * falls back to the front. Shuffles and rolls are seeded from the fixture's ticks, so even the
 * statistical tests give the same result on each run.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using DeckTest = CardEngineFixture;
using Item = VeltoTypeComponent;

constexpr std::array kWilds{Item::Wild};

bool IsPlainWild(VeltoCard card) { return card.Kind() == CardKind::Wild; }

std::vector<VeltoCard> CardsLeft(const VeltoDeck& deck) { return {deck.Peek().begin(), deck.Peek().end()}; }

// The size of a new deck is passed separately because a Gorrin deck is empty until its first
// Reset. Five cards are drawn before the Reset to show that it puts them back.
template <CardFamily F>
void ExpectResetRestores(int sizeWhenMade, int fullSize) {
  Deck<F> deck;
  EXPECT_EQ(deck.AvaliableCardsCount(), sizeWhenMade);
  deck.GetCards(5);
  deck.Reset();
  EXPECT_FALSE(std::ranges::is_sorted(deck.Peek()));
  EXPECT_THAT(deck.GetCards(deck.AvaliableCardsCount()), UnorderedElementsAreArray(CardRange<F>(0, fullSize)));
}

TEST_F(DeckTest, AResetDeckHoldsEveryCardOnce) {
  ExpectResetRestores<Classic>(108, 108);
  ExpectResetRestores<Gorrin>(0, 112);
  ExpectResetRestores<Tuvesh>(110, 110);
}

TEST_F(DeckTest, DrawsFromTheFrontAllOrNothing) {
  VeltoDeck deck;
  const auto order = CardsLeft(deck);
  // 109 is one more than the deck holds; such a draw gives nothing rather than the 108 that are
  // left.
  for (const int count : {-1, 0, 109}) EXPECT_THAT(deck.GetCards(count), IsEmpty());

  EXPECT_EQ(deck.GetCards(2), std::vector({order[0], order[1]}));
  // The first card has already been drawn, so it cannot be removed. Two drawn and one removed
  // leave exactly the 105 taken next.
  EXPECT_FALSE(deck.RemoveCard(order[0]));
  EXPECT_TRUE(deck.RemoveCard(order[2]));
  EXPECT_EQ(deck.GetCards(105), std::vector(order.begin() + 3, order.end()));
  EXPECT_EQ(deck.AvaliableCardsCount(), 0);
}

TEST_F(DeckTest, AnImpossibleBiasedDrawTakesNothing) {
  VeltoDeck deck;
  const auto order = CardsLeft(deck);
  // The two rates add up to 1, which is refused, while 0.49 and 0.5 are accepted in the tests
  // below. The next calls fail for a count of none, a count above the deck, and no wanted items.
  EXPECT_THAT(deck.GetCardsWithGoodRate(1, 0.5F, 0.5F, kWilds), IsEmpty());
  EXPECT_THAT(deck.GetCardsWithGoodRate(0, 0.1F, 0.1F, kWilds), IsEmpty());
  EXPECT_THAT(deck.GetCardsWithGoodRate(109, 0.1F, 0.1F, kWilds), IsEmpty());
  EXPECT_THAT(deck.GetCardsWithGoodRate(1, 0.1F, 0.1F, {}), IsEmpty());
  EXPECT_EQ(CardsLeft(deck), order);
}

TEST_F(DeckTest, ABiasedDrawGivesGoodCardsFirstAndThenTheFront) {
  VeltoDeck deck;
  auto plain = CardsLeft(deck);
  std::erase_if(plain, IsPlainWild);

  const auto drawn = deck.GetCardsWithGoodRate(4, 0.49F, 0.5F, kWilds);
  // Only two plain wilds exist, so the other two of the four cards must come from the front, in
  // deck order.
  EXPECT_THAT(drawn,
              testing::ElementsAre(testing::Truly(IsPlainWild), testing::Truly(IsPlainWild), plain[0], plain[1]));

  // With no wild left even a rate of 0.99 yields the front card.
  EXPECT_EQ(deck.GetCardsWithGoodRate(1, 0.49F, 0.5F, kWilds), std::vector({plain[2]}));
  EXPECT_EQ(CardsLeft(deck), std::vector(plain.begin() + 3, plain.end()));
}

TEST_F(DeckTest, ABiasedDrawHasTheRateAskedFor) {
  constexpr int kDraws = 4000;
  const VeltoDeck full;
  // An unlucky draw takes the front card, so a wild lying there would be counted as a lucky one.
  ASSERT_FALSE(IsPlainWild(full.Peek().front()));

  for (const auto& [base, extra] : {std::pair{0.167F, 0.1F}, {0.167F, 0.5F}, {0.49F, 0.5F}}) {
    std::map<int, int> wilds;
    // Each draw is from a fresh copy of the full deck, and moving the ticks gives it a new seed.
    for (int i = 0; i < kDraws; ++i, ++ticks) {
      const VeltoCard card = VeltoDeck(full).GetCardsWithGoodRate(1, base, extra, kWilds).at(0);
      if (IsPlainWild(card)) ++wilds[card.Index()];
    }
    const double rate = base + extra;
    const double deviation = std::sqrt(kDraws * rate * (1 - rate));
    // Four standard deviations are allowed. At a rate of 0.267 that is 1068 wilds expected, a
    // deviation of about 28, and a margin of about 112.
    EXPECT_NEAR(wilds[104] + wilds[105], kDraws * rate, 4 * deviation);
    // For two equally likely outcomes the variance of the difference of their counts is draws
    // times rate, hence no factor of 1 - rate here.
    EXPECT_NEAR(wilds[104], wilds[105], 4 * std::sqrt(kDraws * rate));
  }
}

TEST_F(DeckTest, ARollEqualToTheThresholdIsStillLucky) {
  const VeltoDeck full;
  ASSERT_FALSE(IsPlainWild(full.Peek().front()));

  // Rates 0.167 and 0.35 make a threshold of 5170 in ten-thousandths. The loop moves the ticks
  // until the roll is exactly that, or 5171, the first unlucky value.
  for (const auto& [roll, lucky] : {std::pair{1670 + 3500, true}, {1670 + 3500 + 1, false}}) {
    // After a restart the candidates' shuffle is call 1 and the roll call 2.
    Restart();
    while (SeededGenerator(ticks + 2).Next(10000) != roll) ++ticks;
    EXPECT_EQ(IsPlainWild(VeltoDeck(full).GetCardsWithGoodRate(1, 0.167F, 0.35F, kWilds).at(0)), lucky);
  }
}

}  // namespace
}  // namespace tolvaret
