/*
 * Checks the layout of the table as plain numbers: the poses of the cards in a hand, the angles of
 * a bot's fan and the path of the marker that shows whose turn is next. Most tests are tables of a
 * case and its expected values, compared within a small tolerance. One instead goes through many
 * hand sizes and checks rules that hold between neighbouring cards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "table/ellipse_move.h"
#include "table/fan_geometry.h"

namespace tolvaret {
namespace {

constexpr float kTolerance = 0.01f;

TEST(HandFan, PlacesTheCardsOfEveryBand) {
  // The gap parts the hand: cards of the left half move left by it, the others right. Of two
  // cards, the first goes from -50 to -55 and the second from 20 to 25; a middle card counts as
  // right.
  constexpr float kGap = 5;
  const struct {
    int count, card;
    float x, y, angle, scale;
  } cases[] = {
      {1, 0, kGap, 0, 0, 0.7f},
      {2, 0, -50 - kGap, -0.8f, 4, 0.7f},
      {2, 1, 20 + kGap, 0, 0, 0.7f},
      {7, 0, -230 - kGap, -20.5f, 12, 0.7f},
      {7, 6, 240 + kGap, -28.4f, -12, 0.7f},
      {9, 8, 320 + kGap, -49, -16, 0.7f},
      {10, 0, -270 - kGap, -32.9f, 15, 0.6f},
      {10, 9, 260 + kGap, -29.4f, -12, 0.6f},
      {12, 0, -290.4f - kGap, -35.7f, 15, 0.6f},
      {15, 14, 365.8f + kGap, -60.9f, -17.5f, 0.6f},
      {16, 0, -289.4f - kGap, -35.7f, 16, 0.6f},
      {21, 20, 373.5f + kGap, -72.7f, -20, 0.6f},
      {22, 0, -316.55f - kGap, -44.5f, 16.5f, 0.6f},
      {25, 24, 377.6f + kGap, -66.4f, -18, 0.6f},
      {26, 0, -351.74f - kGap, -38.9f, 13, 0.6f},
      {31, 30, 439.7f + kGap, -61.8f, -15, 0.6f},
      // Beyond the tables, the ends stay where those of 31 cards are.
      {32, 0, -429.7f - kGap, -52.5f, 15, 0.6f},
      {32, 31, 439.7f + kGap, -61.8f, -15, 0.6f},
      {61, 30, kGap, 0, 0, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << " of " << c.count);
    const CardPose pose = HandFan(c.count, kGap).at(c.card);
    EXPECT_NEAR(pose.position.x, c.x, kTolerance);
    EXPECT_NEAR(pose.position.y, c.y, kTolerance);
    EXPECT_NEAR(pose.angle, c.angle, kTolerance);
    // Compared exactly, as the scale is one of two constants here: 0.7 up to 9 cards and 0.6 from
    // 10.
    EXPECT_EQ(HandCardScale(c.count), c.scale);
  }
}

TEST(HandFan, GivesEachCardOfAnyHandItsOwnPlaceFromLeftToRight) {
  for (int count = 0; count <= 112; ++count) {
    // Without a gap, since it would widen the step in the middle. An empty hand must give an empty
    // fan.
    const std::vector<CardPose> fan = HandFan(count, 0);
    ASSERT_EQ(std::ssize(fan), count);
    for (int i = 1; i < count; ++i) {
      ASSERT_GT(fan[i].position.x - fan[i - 1].position.x, 6) << "card " << i << " of " << count;
      ASSERT_LT(fan[i].angle, fan[i - 1].angle) << "card " << i << " of " << count;
    }
  }
}

TEST(BotFan, OpensToEitherSideInTurn) {
  // The order is part of the result: for 8 cards, steps of 6.25 go to one side and then the other,
  // and the last, 25, has no partner. A hand of 25 shows just 17 cards. Pointwise also compares
  // the lengths.
  const std::pair<int, std::vector<float>> cases[] = {
      {0, {}},
      {1, {0}},
      {2, {-10, 10}},
      {3, {0, 20, -20}},
      {4, {0, 10, -10, 20}},
      {8, {0, 6.25f, -6.25f, 12.5f, -12.5f, 18.75f, -18.75f, 25}},
      {25,
       {0, 3.75f, -3.75f, 7.5f, -7.5f, 11.25f, -11.25f, 15, -15, 18.75f, -18.75f, 22.5f, -22.5f, 26.25f, -26.25f, 30,
        -30}},
  };
  for (const auto& [handSize, angles] : cases) {
    EXPECT_THAT(BotFanAngles(handSize), testing::Pointwise(testing::FloatNear(kTolerance), angles)) << handSize;
  }
}

TEST(TurnMarker, KeepsItsSenseAcrossTheRightEdge) {
  const struct {
    Seat current, next;
    bool clockwise;
    // The same seat can have two angles a full turn apart. Player is at 1.5 or -0.5, so the way to
    // BotOne at 0.96 runs from 270 down to 172.8 degrees clockwise, and from -90 up to 172.8 the
    // other way.
    float from, to;  // in half turns
  } cases[] = {
      {Player, BotOne, true, 1.5f, 0.96f},   {BotFour, BotFive, true, 0.15f, -0.07f},
      {BotTwo, Player, true, 0.585f, -0.5f}, {Player, BotFive, true, 1.5f, 1.93f},
      {Player, BotOne, false, -0.5f, 0.96f}, {BotFive, BotFour, false, -0.07f, 0.15f},
      {BotOne, Player, false, 0.96f, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << kSeatNames[c.current] << " to " << kSeatNames[c.next]);
    const MarkerPath path = MarkerPathBetween(c.current, c.next, c.clockwise);
    EXPECT_NEAR(path.from, c.from * 180, kTolerance);
    EXPECT_NEAR(path.to, c.to * 180, kTolerance);
  }
}

}  // namespace
}  // namespace tolvaret
