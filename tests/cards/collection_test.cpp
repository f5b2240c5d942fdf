/*
 * Checks the set of cards that a hand is kept in, and the bit masks behind single cards. Cards go
 * in by index and come out in ascending order, whatever the order of adding. The card tests below
 * cover indices and masks that belong to no card of the family.
 */
#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

static_assert(std::ranges::forward_range<VeltoCollection>);

TEST(Collection, ListsItsCardsInIndexOrderAcrossEveryWord) {
  VeltoMorvaCollection hand;
  EXPECT_THAT(hand.GetCards(), IsEmpty());

  // The indices lie on both sides of multiples of 64, and 64 comes twice, so seven additions leave
  // six cards.
  for (const int index : {223, 64, 0, 192, 63, 127, 64}) hand.Add(VeltoMorvaCard(index));

  EXPECT_EQ(hand.Size(), 6);
  EXPECT_THAT(hand.GetCardsIndex(), ElementsAre(0, 63, 64, 127, 192, 223));
  EXPECT_EQ(VeltoMorvaCollection(hand.GetCards()), hand);
  EXPECT_TRUE(hand.Contain(VeltoMorvaCard(192)));
  EXPECT_FALSE(hand.Contain(VeltoMorvaCard(128)));
}

TEST(Collection, RemovesOnlyWhatItHolds) {
  // Holds 62 to 66. Card 7 is not there and changes nothing, and of 65 to 74 only 65 and 66 are,
  // which leaves 62 and 64.
  VeltoCollection hand(CardRange<Classic>(62, 5));
  hand.Remove(VeltoCard(7));
  hand.Remove(VeltoCard(63));
  hand.Remove(VeltoCollection(CardRange<Classic>(65, 10)));
  EXPECT_THAT(hand.GetCardsIndex(), ElementsAre(62, 64));

  // The argument is the collection being changed, so removal must cope with both being one object.
  hand.Remove(hand);
  EXPECT_TRUE(hand.Empty());
}

TEST(Card, OutsideItsFamilyKeepsItsIndexButJoinsNoCollection) {
  for (const int index : {-1, 108, 127, 256, 100000}) {
    const VeltoCard stray(index);
    VeltoCollection hand;
    hand.Add(stray);
    EXPECT_EQ(stray.Index(), index);
    EXPECT_TRUE(hand.Empty()) << index;
  }
  // The type value of a stray card is not uniform: 108 gives 54, the others here 0.
  EXPECT_EQ(VeltoCard(108).TypeValue(), 54);
  EXPECT_EQ(VeltoCard(-1).TypeValue(), 0);
  EXPECT_EQ(VeltoMorvaCard(224).TypeValue(), 0);
  EXPECT_EQ(VeltoTuveshCard(-2).TypeValue(), 0);
}

TEST(Card, ComesBackFromItsMaskAndIsCardZeroForAnyOther) {
  const CardMask two = CardMask::Bit(5) | CardMask::Bit(70);
  EXPECT_EQ(VeltoGorrinCard(VeltoGorrinCard(111).Mask()).Index(), 111);
  // No bit, two bits, and a bit just past the 112 Gorrin cards all fall back to card 0.
  for (const CardMask& mask : {CardMask(), two, CardMask::Bit(112)}) EXPECT_EQ(VeltoGorrinCard(mask).Index(), 0);

  EXPECT_THAT(VeltoUtils::GetBigIntegerSets(two), ElementsAre(CardMask::Bit(5), CardMask::Bit(70)));
  EXPECT_EQ(VeltoUtils::BigIntegerToIndex(VeltoUtils::IndexToBigInteger(127)), 127);
  // A mask has room up to index 127; for 128 it stays empty.
  EXPECT_FALSE(VeltoUtils::IndexToBigInteger(128).Any());
}

}  // namespace
}  // namespace tolvaret
