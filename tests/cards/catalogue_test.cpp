/*
 * Pins the fixed card tables of the four families: which index has which type, filter code, kind,
 * colour and points. The expected numbers are written out by hand, so a shifted table shows up as
 * a failing row rather than as a changed game. Later tests take the helpers that compare and
 * filter cards by those tables. None of them needs an engine, so they are plain tests without the
 * fixture.
 */
#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A card index with the type, filter code and kind it must have.
template <CardFamily F>
struct Row {
  int index;
  typename F::Type type;
  int filterCode;
  CardKind kind;
};

// Builds a card from its index alone and checks what is derived from it. The rows are samples near
// the ends of runs of cards, and the trace prints the index, since a failure inside this shared
// helper would not say which row it came from.
template <CardFamily F>
void ExpectRows(std::initializer_list<Row<F>> rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    const Card<F> card(row.index);
    EXPECT_EQ(card.TypeIndex(), row.type);
    EXPECT_EQ(card.Info().FilterCode(), row.filterCode);
    EXPECT_EQ(card.Kind(), row.kind);
  }
}

TEST(Catalogue, ClassicTable) {
  using enum VeltoType;
  ExpectRows<Classic>({{0, RedZero, 110000, CardKind::Number},
                       {37, YellowFive, 210505, CardKind::Number},
                       {72, BlueDraw2, 311020, CardKind::DrawTwo},
                       {75, BlueReverse, 311120, CardKind::Reverse},
                       {103, GreenSkip, 411220, CardKind::Skip},
                       {105, Wild, 11350, CardKind::Wild},
                       {106, WildDraw4, 11450, CardKind::WildDrawFour}});
}

TEST(Catalogue, MorvaTable) {
  using enum VeltoMorvaType;
  ExpectRows<Morva>({{0, MorvaLightRedOne, 110101, CardKind::Number},
                     {44, MorvaLightYellowDraw1, 211010, CardKind::DrawOne},
                     {74, MorvaLightBlueSkip, 311220, CardKind::Skip},
                     {103, MorvaLightGreenFlip, 411320, CardKind::Flip},
                     {107, MorvaLightWild, 11350, CardKind::Wild},
                     {111, MorvaLightWildDraw2, 11450, CardKind::WildDrawTwo},
                     {130, MorvaDarkPinkDraw5, 611020, CardKind::DrawFive},
                     {160, MorvaDarkTealSkipEveryone, 711230, CardKind::SkipEveryone},
                     {184, MorvaDarkOrangeReverse, 811120, CardKind::Reverse},
                     {207, MorvaDarkPurpleNine, 910909, CardKind::Number},
                     {216, MorvaDarkWild, 511340, CardKind::Wild},
                     {220, MorvaDarkWildDrawColor, 511460, CardKind::WildDrawColor}});
  // The side changes between 111 and 112: the first 112 indices are light and the next 112 dark.
  EXPECT_EQ(VeltoMorvaCard(111).SideIndex(), VeltoMorvaSide::LightSide);
  EXPECT_EQ(VeltoMorvaCard(112).SideIndex(), VeltoMorvaSide::DarkSide);
}

TEST(Catalogue, GorrinTable) {
  using enum VeltoGorrinType;
  ExpectRows<Gorrin>({{1, GorrinRedOne, 110101, CardKind::Number},
                      {42, GorrinYellowReverse, 211120, CardKind::Reverse},
                      {68, GorrinBlueSkip, 311220, CardKind::Skip},
                      {95, GorrinGreenHit2, 411320, CardKind::Hit2},
                      {98, GorrinYellowDiscardAll, 213330, CardKind::DiscardAll},
                      {103, GorrinGreenTradeHands, 413430, CardKind::TradeHands},
                      {107, GorrinWild, 11350, CardKind::Wild},
                      {109, GorrinWildAllHit, 11450, CardKind::WildAllHit},
                      {110, GorrinWildHitFire, 11550, CardKind::WildHitFire}});
}

TEST(Catalogue, TuveshTable) {
  using enum VeltoTuveshType;
  ExpectRows<Tuvesh>({{0, BlueOne, 310101, CardKind::Number},
                      {43, GreenDrawOne, 411020, CardKind::DrawOne},
                      {70, RedReverse, 111120, CardKind::Reverse},
                      {98, YellowSkip, 211220, CardKind::Skip},
                      {99, YellowDiscardColor, 211320, CardKind::DiscardColor},
                      {103, Wild, 11350, CardKind::Wild},
                      {104, WildTuvesh, 11450, CardKind::WildTuvesh}});
}

// The second argument of CardRange is a count and not an end, so the dark Morva deck is 112 cards
// from 112 on, indices 112 to 223.
TEST(Catalogue, PointsOfWholeDecks) {
  EXPECT_EQ(VeltoUtils::GetPoint(VeltoCollection(CardRange<Classic>(0, 108))), 1040);
  EXPECT_EQ(VeltoMorvaUtils::GetPoint(CardRange<Morva>(0, 112)), 1320);
  EXPECT_EQ(VeltoMorvaUtils::GetPoint(CardRange<Morva>(112, 112)), 1480);
  EXPECT_EQ(VeltoGorrinUtils::GetPoint(CardRange<Gorrin>(0, 112)), 1480);
  EXPECT_EQ(VeltoTuveshUtils::GetPoint(CardRange<Tuvesh>(0, 110)), 1420);
  // Index 108 is one past the last Classic card and must score nothing instead of reading beyond
  // the table.
  EXPECT_EQ(VeltoUtils::GetPoint(VeltoCard(108)), 0);
}

// For each colour from RED to PURPLE; -1 where the family lacks it.
template <CardFamily F>
std::vector<int> FirstIndexOfEachColor() {
  std::vector<int> indices;
  for (int color = 0; color <= static_cast<int>(VeltoColorType::PURPLE); ++color) {
    // A colour that the family lacks has no first card, so the stray card -1 stands in and its
    // index marks the gap.
    indices.push_back(Card<F>::FirstOf(static_cast<VeltoColorType>(color)).value_or(Card<F>(-1)).Index());
  }
  return indices;
}

TEST(Catalogue, EveryCardButAWildHasAColor) {
  // The positions follow the colour enumeration and not the deck. Tuvesh starts with its blue
  // cards, so its red ones begin at 50 and blue, in third place, at 0.
  EXPECT_THAT(FirstIndexOfEachColor<Classic>(), ElementsAre(0, 26, 52, 78, -1, -1, -1, -1));
  EXPECT_THAT(FirstIndexOfEachColor<Morva>(), ElementsAre(0, 26, 52, 78, 112, 138, 164, 190));
  EXPECT_THAT(FirstIndexOfEachColor<Gorrin>(), ElementsAre(0, 24, 48, 72, -1, -1, -1, -1));
  EXPECT_THAT(FirstIndexOfEachColor<Tuvesh>(), ElementsAre(50, 75, 0, 25, -1, -1, -1, -1));
  EXPECT_EQ(VeltoTuveshUtils::ColorComponent(VeltoColorType::RED), VeltoTuveshTypeComponent::Red);
  EXPECT_EQ(VeltoTuveshUtils::ColorComponent(VeltoColorType::PINK), std::nullopt);

  ForEachFamily([]<class F>(F) {
    // The two flags must differ for each type: a wild has no colour and any other card has one. A
    // type with both, or with neither, fails.
    for (const auto& info : F::kTypes) EXPECT_NE(info.color.has_value(), IsWildKind(info.sign.kind));
  });
}

// Pins both comparisons on the same lists, as they differ in how they treat wilds. A single card
// matches nothing. A light wild goes along with the one colour around it, so red, wild, red is one
// colour, but red, wild, blue is not. Two equal wilds share a sign and no colour.
TEST(Catalogue, SameColorAndSameSign) {
  using enum VeltoMorvaType;
  // The two sides are not symmetrical here: a light wild beside a dark pink one counts as the same
  // colour, while a dark wild beside it does not, though it does beside the dark draw-colour wild.
  // Signs reach across the sides, as with the two ones or with draw one and draw five. The value
  // 108 in the last row matches neither way.
  const struct {
    std::vector<VeltoMorvaType> types;
    bool sameColor;
    bool sameSign;
  } cases[] = {
      {{MorvaLightRedOne}, false, false},
      {{MorvaLightRedOne, MorvaLightWild, MorvaLightRedSkip}, true, false},
      {{MorvaLightRedOne, MorvaLightWild, MorvaLightBlueOne}, false, false},
      {{MorvaLightRedOne, MorvaDarkPinkOne, MorvaLightBlueOne}, false, true},
      {{MorvaLightWild, MorvaDarkPinkOne}, true, false},
      {{MorvaLightWild, MorvaLightWild}, false, true},
      {{MorvaLightWild, MorvaLightWildDraw2}, false, false},
      {{MorvaDarkWild, MorvaDarkPinkOne}, false, false},
      {{MorvaDarkWild, MorvaDarkWildDrawColor}, true, false},
      {{MorvaDarkWild, MorvaDarkTealFlip}, false, true},
      {{MorvaLightRedDraw1, MorvaDarkPinkDraw5}, false, true},
      {{MorvaLightRedOne, static_cast<VeltoMorvaType>(108)}, false, false},
  };
  for (const auto& row : cases) {
    // The loop variable has to be a reference, because its distance from the start of the array is
    // the row number in the trace.
    SCOPED_TRACE(&row - cases);
    EXPECT_EQ(VeltoMorvaUtils::IsSameColor(row.types), row.sameColor);
    EXPECT_EQ(VeltoMorvaUtils::IsSameSign(row.types), row.sameSign);
  }
}

TEST(Catalogue, GoodCardsKeepTheirOrderAndComeOnce) {
  using enum VeltoType;
  using Item = VeltoTypeComponent;
  // CardsOf takes the first card of each type, so both GreenFive entries are the same card, and
  // the results below may hold it only once.
  const auto hand = CardsOf<Classic>({GreenFive, BlueZero, WildDraw4, RedFive, GreenFive, Wild});
  const auto good = [&](const std::vector<Item>& items) {
    return VeltoUtils::GetAllGoodVeltoCardsFitWith(hand, items);
  };

  EXPECT_EQ(good({Item::Five}), CardsOf<Classic>({GreenFive, RedFive}));
  // The result follows the hand and not the list of items, so BlueZero comes before Wild. The Wild
  // item does not stand for WildDraw4.
  EXPECT_EQ(good({Item::Wild, Item::Zero}), CardsOf<Classic>({BlueZero, Wild}));
  // Asking for a colour also brings in both wilds, and a card needs to fit only one item:
  // GreenFive is here for its number, RedFive for either.
  EXPECT_EQ(good({Item::Red, Item::Five}), CardsOf<Classic>({GreenFive, WildDraw4, RedFive, Wild}));
  EXPECT_THAT(good({}), IsEmpty());
}

TEST(Catalogue, AMorvaWildHoldsOnlyTheColorsOfItsSide) {
  using enum VeltoMorvaType;
  using Item = VeltoMorvaTypeComponent;
  const auto faces = CardsOf<Morva>({MorvaLightWild, MorvaDarkTealOne, MorvaDarkWild, MorvaLightRedNine});

  // Of the two wilds only the dark one answers to a dark colour.
  EXPECT_EQ(VeltoMorvaUtils::GetAllGoodVeltoCardsFitWith(faces, std::array{Item::MorvaDarkTeal}),
            CardsOf<Morva>({MorvaDarkTealOne, MorvaDarkWild}));
  // Blue brings in the light wild and Nine the red nine; the dark wild fits neither item.
  EXPECT_EQ(VeltoMorvaUtils::GetAllGoodVeltoCardsFitWith(faces, std::array{Item::MorvaLightBlue, Item::Nine}),
            CardsOf<Morva>({MorvaLightWild, MorvaLightRedNine}));
}

}  // namespace
}  // namespace tolvaret
