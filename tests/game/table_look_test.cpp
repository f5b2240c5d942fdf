// What the table shows of the match: the ring, the badges and the flashes.
#include <cmath>
#include <glm/geometric.hpp>

#include "game/match_test.h"
#include "table/fan_geometry.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using enum VeltoMorvaSide;

class TableLook : public MatchTest {
 protected:
  /// The human is on turn, so the table stands still.
  void Sit(VeltoGameType mode, const std::string& top, const CardNames& hand, VeltoMorvaSide side = LightSide) {
    Situation situation{.mode = mode, .side = side, .top = top};
    situation.hands[Player] = hand;
    // The dark side has colours of its own, so the bot's cards are named from the side in play.
    situation.hands[BotTwo] = side == DarkSide ? CardNames{"pink-8", "pink-9"} : CardNames{"green-8", "green-9"};
    Stage(situation);
    game().StepSeconds(1);
  }

  static std::string PictureOf(const NodeRef& node) { return node->image().GetPicture()->name; }
};

TEST_F(TableLook, TheRingTakesTheColourInPlayAndIsMirroredByAReverse) {
  Sit(NORMAL, "red-1", {"red-reverse", "blue-3", "blue-4"});
  const NodeRef ring = At("ring");
  EXPECT_EQ(ring->Tint(), Color::Rgb(183, 44, 34));
  const Vec3 before = ring->Rotation();
  game().StepSeconds(1);
  // The ring turns by -120 degrees a second. The remainder takes out full turns: from 50 to 290
  // the plain difference is 240, which becomes -120.
  EXPECT_NEAR(std::remainder(ring->Rotation().z - before.z, 360), -120, 4);

  Play("red-reverse");
  game().Until("the flash", [&] { return At("flash-reverse")->Active(); });
  game().StepSeconds(0.2);
  // A half turn can come out as 180 or as -180, hence the absolute value.
  EXPECT_NEAR(std::abs(std::remainder(ring->Rotation().y - before.y, 360)), 180, 0.01);
}

TEST_F(TableLook, ASkipFlashesInItsColourAndSendsABadgeToItsVictim) {
  Sit(NORMAL, "blue-1", {"blue-skip", "blue-3", "blue-4"});
  Play("blue-skip");
  // The badge exists only while it flies, so it is looked for with TryFind until it appears. The
  // reference is taken at once, to follow the node to its end.
  game().Until("the badge", [&] { return static_cast<bool>(At("centre")->TryFind("flying-badge")); });
  const NodeRef badge = At("centre/flying-badge"), flash = At("flash-skip");
  game().StepSeconds(0.4);
  EXPECT_EQ(PictureOf(badge), "effects/badge-skip-blue");
  EXPECT_NEAR(badge->WorldPosition().x, At("avatar2")->WorldPosition().x, 0.01);
  EXPECT_NEAR(badge->WorldPosition().y, At("avatar2")->WorldPosition().y, 0.01);
  EXPECT_TRUE(flash->Visible());
  EXPECT_EQ(PictureOf(flash), "effects/flash-skip-blue");

  game().StepSeconds(1.6);
  // The badge is destroyed after its flight, while the flash stays in the scene and is only
  // hidden.
  EXPECT_FALSE(badge);
  EXPECT_FALSE(flash->Visible());
}

TEST_F(TableLook, OnlySomeMorvaCardsWearTheBadge) {
  // On the light side numbers, skips and reverses wear the badge; on the dark side only numbers
  // do. Each hand mixes both groups, so a badge too many fails as surely as one too few.
  const struct {
    VeltoMorvaSide side;
    const char* top;
    CardNames with, without;
  } cases[] = {
      {LightSide, "red-1", {"red-2", "red-skip", "red-reverse"}, {"red-flip", "red-draw-one"}},
      {DarkSide, "teal-1", {"teal-2"}, {"teal-reverse", "teal-skip-everyone", "teal-draw-five", "teal-flip"}},
  };
  for (const auto& c : cases) {
    CardNames hand = c.with;
    hand.insert(hand.end(), c.without.begin(), c.without.end());
    Sit(MORVA, c.top, hand, c.side);
    CardNames badged;
    for (const NodeRef& card : Match().DictCardImage()) {
      // The size of the literal counts its closing null, so 7 - 1 = 6 characters are cut off and
      // "cards/red-2" becomes "red-2".
      if (card->Find("badge-morva")->Active()) badged.push_back(PictureOf(card).substr(std::size("cards/") - 1));
    }
    EXPECT_THAT(badged, testing::UnorderedElementsAreArray(c.with));
  }
}

TEST_F(TableLook, TheFaceThatAFlipTurnsUpIsNotGreyed) {
  Sit(MORVA, "red-1", {"red-flip", "blue-3", "blue-4"});
  Play("red-flip");
  game().Until("the flip", [] { return Data().GetSideCardPlaying() == DarkSide; });
  const NodeRef badge = Match().LastCardPlayObject()->Find("badge-morva");
  // Which face turns up is not fixed here, so the expected badge is worked out from the card: on
  // the dark side it belongs to numbers alone.
  EXPECT_EQ(badge->Visible(), Match().LastCardPlay()->Kind() == CardKind::Number);
  EXPECT_EQ(badge->Tint(), kWhite);
}

TEST_F(TableLook, ABotsFanSwingsOpenFromTheCardsItWasDealt) {
  SkipIntroductions();
  player().EnterMatch(NORMAL, 6);
  const NodeRef stack = At("cards2"), fan = At("fan2");
  float dealtWidth = 0;
  // The width is measured anew in each frame that still has dealt cards. When they go, the value
  // from their last frame remains, and no reference to a removed card is kept.
  game().Until("the fan", [&] {
    if (stack->ChildCount() > 0) {
      const Node& dealt = *stack->Child(0);
      dealtWidth = dealt.WorldTransform().AxisLengths().x * dealt.Size().x;
    }
    return fan->Child(0)->Active();
  });
  EXPECT_EQ(stack->ChildCount(), 0);

  // In the frame that the dealt cards go, the fan lies about where they lay, upright and of their size, one frame into
  // its swing: far from the spread it opens into, which stands a quarter turn away.
  const std::vector<float> angles = BotFanAngles(HandSize(BotTwo));
  // The loops take the fan's children by these indexes, so a wrong hand size has to stop the test
  // here.
  ASSERT_EQ(angles.size(), 7);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Node& card = *fan->Child(static_cast<int>(i));
    // Compared in world space, because the dealt cards and the fan hang under different nodes with
    // their own turn and scale.
    const Affine map = card.WorldTransform();
    EXPECT_LT(glm::distance(map * card.LocalRect().Centre(), stack->WorldPosition()), 20);
    EXPECT_NEAR(std::remainder(map.Angle() - stack->WorldTransform().Angle(), 360.f), 0, 20);
    EXPECT_NEAR(map.AxisLengths().x * card.Size().x, dealtWidth, 0.1f * dealtWidth);
  }

  // Half a second later the swing is over. Each card now has its own angle of the spread and no
  // offset or scale left from the start.
  game().StepSeconds(0.5);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Node& card = *fan->Child(static_cast<int>(i));
    EXPECT_NEAR(std::remainder(card.Angle() - angles[i], 360.f), 0, 0.01);
    EXPECT_EQ(card.Position(), Vec2(0));
    EXPECT_EQ(card.Scale(), Vec2(1));
  }
}

}  // namespace
}  // namespace tolvaret
