/*
 * Checks the pairing that gives each Morva card its other face. A seed alone decides which light
 * card lies on the back of which dark one, and the logic instance holds the pairing for decks and
 * loose cards alike. A match can therefore be resumed from its seed, and these tests keep that
 * promise.
 */
#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using testing::UnorderedElementsAreArray;

using FacePairingTest = CardEngineFixture;

int OtherFace(int index) { return VeltoMorvaLogic::Instance().GetOtherSideCardIndex(index); }

TEST_F(FacePairingTest, EveryFaceHasOnePartnerOnTheOtherSide) {
  // Negative seeds are included. Turning twice must come back to the same face, which also proves
  // that no two faces share a partner.
  for (int seed = -50; seed < 50; seed += 2) {
    VeltoMorvaLogic::Instance().SetSeedTurnLightVsDark(seed);
    for (int face = 0; face < 224; ++face) {
      ASSERT_EQ(OtherFace(OtherFace(face)), face) << seed;
      ASSERT_NE(OtherFace(face) < 112, face < 112) << seed;
    }
  }
  // With a seed set, an index outside the 224 faces gives 0; without one, as a later test shows,
  // it comes back unchanged.
  EXPECT_EQ(OtherFace(224), 0);
  EXPECT_EQ(OtherFace(-1), 0);
}

// If this fails, every saved Morva match would resume with other cards. Do not update the numbers.
TEST_F(FacePairingTest, ASeedAlwaysGivesTheSamePairing) {
  const struct {
    int seed;
    std::array<int, 4> firstPartners;
    std::uint32_t checksum;
  } pins[] = {
      {0, {191, 127, 174, 131}, 1563745530U},
      {12345, {208, 189, 200, 220}, 4159935296U},
      {2147483646, {206, 177, 207, 180}, 1620322524U},
  };
  for (const auto& pin : pins) {
    VeltoMorvaLogic::Instance().SetSeedTurnLightVsDark(pin.seed);
    std::uint32_t checksum = 0;
    // The sum wraps around in 32 bits and depends on the order, so swapping two partners anywhere
    // among the 112 shows, not just in the first four.
    for (int light = 0; light < 112; ++light) checksum = checksum * 31 + OtherFace(light);
    EXPECT_EQ((std::array{OtherFace(0), OtherFace(1), OtherFace(2), OtherFace(3)}), pin.firstPartners);
    EXPECT_EQ(checksum, pin.checksum);
  }
}

TEST_F(FacePairingTest, WithoutASeedNothingTurns) {
  EXPECT_EQ(OtherFace(5), 5);
  VeltoMorvaLogic::Instance().SetSeedTurnLightVsDark(7);
  VeltoMorvaLogic::Instance().SetSeedTurnLightVsDark(FacePairing::kNoSeed);
  EXPECT_EQ(OtherFace(5), 5);
  EXPECT_EQ(OtherFace(300), 300);
}

TEST_F(FacePairingTest, ANewMatchMakesASeedThatResumesItsPairing) {
  VeltoMorvaDeck deck;
  // Two matches are started in a row because a new seed must also differ from the one before. The
  // hand below is turned under the second.
  const int earlier = deck.Reset(VeltoMorvaSide::LightSide, FacePairing::kNoSeed);
  const int seed = deck.Reset(VeltoMorvaSide::LightSide, FacePairing::kNoSeed);
  EXPECT_GE(seed, 0);
  EXPECT_NE(seed, earlier);
  EXPECT_THAT(deck.GetCards(112), UnorderedElementsAreArray(CardRange<Morva>(0, 112)));
  auto hand = CardRange<Morva>(0, 7);
  for (auto& card : hand) card.ChangeSide();

  // Other ticks and a new engine rule out that the pairing survives in memory or comes from the
  // clock; only the seed is carried over.
  ticks += 999;
  Restart();
  EXPECT_EQ(deck.Reset(VeltoMorvaSide::DarkSide, seed), seed);
  EXPECT_THAT(deck.GetCards(112), UnorderedElementsAreArray(CardRange<Morva>(112, 112)));
  // The hand was turned to its dark faces before the restart. Only the same pairing brings cards 0
  // to 6 back.
  for (auto& card : hand) card.ChangeSide();
  EXPECT_EQ(hand, CardRange<Morva>(0, 7));
}

TEST_F(FacePairingTest, TheDeckTurnsOverInPlace) {
  VeltoMorvaDeck deck;
  deck.Reset(VeltoMorvaSide::LightSide, 7);
  std::vector<VeltoMorvaCard> backs;
  // The backs are noted before the turn, in deck order, so the comparison also shows that turning
  // does not shuffle.
  for (const auto card : deck.Peek()) backs.emplace_back(OtherFace(card.Index()));

  deck.ChangeSide();
  EXPECT_EQ(deck.GetCards(112), backs);
}

TEST_F(FacePairingTest, EitherFaceTakesACardOutOfTheDeck) {
  VeltoMorvaDeck deck;
  deck.Reset(VeltoMorvaSide::LightSide, 7);

  // The deck shows light faces, yet the dark face of 9 takes that card out, so 9 itself is then
  // gone. With 10 removed as well, 110 remain.
  EXPECT_TRUE(deck.RemoveCard(VeltoMorvaCard(OtherFace(9))));
  EXPECT_FALSE(deck.RemoveCard(VeltoMorvaCard(9)));
  EXPECT_TRUE(deck.RemoveCard(VeltoMorvaCard(10)));
  EXPECT_FALSE(deck.RemoveCard(VeltoMorvaCard(300)));
  EXPECT_EQ(deck.AvaliableCardsCount(), 110);
}

}  // namespace
}  // namespace tolvaret
