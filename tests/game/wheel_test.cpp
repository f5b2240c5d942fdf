/*
 * Checks the prize wheel from the video that buys a spin to the gold on the card. The helpers
 * follow one path: OpenWheel reaches the tab, StartSpin sits through the video until the disc
 * moves, and SpinOver tells when the wheel has paid. On top of these the tests compare the gold
 * with what is drawn, measure the motion frame by frame, and cut a spin short by a restart, a
 * match or another tab. The prize has to be in the saved gold from the first moment of the spin,
 * although the player sees it later.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <utility>

#include "core/data_manager.h"
#include "core/gold_format.h"
#include "engine/scene.h"
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::Contains;

class WheelTest : public MenuTest {
 protected:
  void OpenWheel() {
    OpenMenu();
    Press("tab.wheel");
  }

  /// Watches a video to its end and waits until the wheel turns.
  void StartSpin() {
    // The angle is read before the button is pressed. When the wait ends, the disc has already
    // made its first move, and frames counted from here start after that move.
    const NodeRef disc = At("wheel-tab/disc");
    const float angle = disc->Angle();
    Press("wheel.video");
    game().Until("the spin", [&] { return disc->Angle() != angle; });
  }

  /// The wheel offers another video when it has come to rest and pays out.
  bool SpinOver() { return At("wheel-tab/watch-ads")->Active(); }

  static testing::Matcher<std::uint64_t> APrize() { return testing::AnyOf(30, 40, 60, 100, 300); }

  std::uint64_t SpinForGold() {
    // Read before the spin starts, because the prize may be in the purse long before the wheel
    // stands still.
    const std::uint64_t before = Gold();
    StartSpin();
    game().Until("the payout", [&] { return SpinOver(); });
    return Gold() - before;
  }

  // Gives places in the order of the scene tree, ascending, which is the numbering that the tests
  // and kSegmentOfBulb share.
  std::vector<int> LitBulbs() {
    const std::vector<NodeRef> bulbs = At("wheel-tab")->FindAll("bulb");
    std::vector<int> lit;
    for (int i = 0; i < std::ssize(bulbs); ++i) {
      if (bulbs[i]->image().GetPicture()->name == "wheel/bulb-lit") lit.push_back(i);
    }
    return lit;
  }

  /// Judged by what is drawn: the number that belongs to the bulb nearest the pointer.
  std::uint64_t PrizeUnderPointer() {
    // Segments differ in width: they span 2, 2, 4, 8 and 4 of the twenty bulbs. Bulb 9, for
    // instance, belongs to segment 3. It must agree with bulbsOfPrize further down.
    constexpr int kSegmentOfBulb[] = {0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4};
    const NodeRef wheel = At("wheel-tab");
    const std::vector<NodeRef> bulbs = wheel->FindAll("bulb");
    const Vec2 centre = wheel->Find("disc")->WorldPosition();
    // Scaling each direction to length 1 leaves only where the bulb lies around the centre, so the
    // greatest y marks the bulb closest to straight up.
    const auto nearest = std::ranges::max_element(
        bulbs, {}, [&](const NodeRef& bulb) { return glm::normalize(bulb->WorldPosition() - centre).y; });
    return std::stoull(
        wheel->FindAll("segment")[kSegmentOfBulb[nearest - bulbs.begin()]]->Find("prize")->text().Value());
  }
};

TEST_F(WheelTest, PaysTheSegmentThatIsDrawnUnderThePointer) {
  OpenWheel();
  std::set<std::uint64_t> prizes;
  for (int spin = 0; spin < 40; ++spin) {
    const std::uint64_t won = SpinForGold();
    EXPECT_EQ(won, PrizeUnderPointer()) << "spin " << spin;
    prizes.insert(won);
  }
  // A set is sorted and free of duplicates, so this holds just when each of the five prizes was
  // won at least once and nothing else was.
  EXPECT_THAT(prizes, testing::ElementsAre(30, 40, 60, 100, 300));
}

TEST_F(WheelTest, SpeedsUpForFifteenFramesThenSlowsEvenlyInTheDarkAndSettlesBack) {
  OpenWheel();
  const NodeRef disc = At("wheel-tab/disc");
  float angle = disc->Angle();
  // Old angle minus new, brought into -180 to 180, so passing the full circle does no harm: from 5
  // to 355 gives -350, which becomes 10. Each call also moves the starting point, so it must be
  // called once per step.
  const auto clockwiseTurn = [&] { return std::remainder(std::exchange(angle, disc->Angle()) - disc->Angle(), 360.f); };
  Press("wheel.video");
  game().Until("the spin", [&] { return disc->Angle() != angle; });

  // The speeds run from 1 to 1 + 0.9 * 15 = 14.5 degrees a frame. The loop steps once more after
  // the last check, so the next reading is the first slowed one and shows the friction.
  for (int frame = 0; frame < 16; ++frame, game().Step()) EXPECT_NEAR(clockwiseTurn(), 1 + 0.9 * frame, 0.001);
  float speed = clockwiseTurn();
  const float friction = 14.5f - speed;
  EXPECT_NEAR(friction, 0.07, 0.0301);
  int ticks = 0;
  while (speed > friction + 0.001f) {
    game().Step();
    const float expected = speed - friction;
    speed = clockwiseTurn();
    ASSERT_NEAR(speed, expected, 0.001);
    ASSERT_THAT(LitBulbs(), testing::IsEmpty());
    ticks += At("wheel-tab/pointer")->Angle() == 20;
  }
  // At the strongest friction allowed above, 0.1, the speeds 14.4, 14.3 and so on add up to 1044
  // degrees. That is 2.9 turns, or about 14 borders.
  EXPECT_GE(ticks, 13) << "five borders pass in each of almost three turns";

  game().Until(
      "the payout", [&] { return SpinOver(); }, 1.6);
  // The angle was last read when the slowing ended, so this single reading spans the whole
  // settling.
  EXPECT_NEAR(clockwiseTurn(), -8, 0.01);
}

TEST_F(WheelTest, ASpinKilledAtAnyFrameHasPaidItsPrizeOnce) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kStride = 16;  // a restart is slow under the sanitizers
#else
  constexpr int kStride = 1;
#endif
  OpenWheel();
  bool over = false;
  for (int frame = 0; !over; frame += kStride) {
    const std::uint64_t before = Gold();
    StartSpin();
    game().Step(frame);
    // Asked before the restart, so the loop ends with the first kill that comes after the payout
    // and has by then tried the moments before it.
    over = SpinOver();
    RestartToMenu();
    const std::uint64_t won = Gold() - before;
    ASSERT_THAT(won, APrize()) << "killed " << frame << " frames into the spin";
    Press("tab.wheel");
    // Long enough for a spin that was wrongly resumed to finish and pay a second time.
    game().StepSeconds(10);
    ASSERT_EQ(Gold(), before + won) << "killed " << frame << " frames into the spin";
  }
}

TEST_F(WheelTest, ASpinLeftForAMatchHasPaidItsPrizeOnce) {
  OpenWheel();
  const std::uint64_t before = Gold();
  StartSpin();
  game().StepSeconds(1);
  Press("tab.play");
  Press("mode.NORMAL");
  Press("players.2");
  UntilScene("play");
  const std::uint64_t won = Gold() - before;
  EXPECT_THAT(won, APrize());
  game().Restart();
  EXPECT_EQ(Gold(), before + won);
}

TEST_F(WheelTest, TheWonSegmentBlinksAndThePatternsGoOnInTurn) {
  const std::map<std::uint64_t, std::vector<int>> bulbsOfPrize{
      {300, {0, 1}}, {100, {2, 3}}, {40, {4, 5, 6, 7}}, {30, {8, 9, 10, 11, 12, 13, 14, 15}}, {60, {16, 17, 18, 19}}};
  OpenWheel();
  const std::vector<int> won = bulbsOfPrize.at(SpinForGold());
  const struct {
    double time;
    std::vector<int> lit;
  } moments[] = {
      {0.2, won},
      {0.7, {}},
      {2.2, won},
      {3.7, {}},
      {4.5, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
      {5, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
      {8.62, {0, 10}},
      {9.92, {1, 11}},
      {11.22, {0}},
      {12.52, {19}},
  };
  // The moments below count from here and must stay in rising order, as the game can only be
  // stepped forward.
  const Micros payout = game().engine().Now();
  for (const auto& moment : moments) {
    while (game().engine().Now() < payout + ToMicros(moment.time)) game().Step();
    EXPECT_EQ(LitBulbs(), moment.lit) << "after " << moment.time << " s";
  }

  game().StepSeconds(1.5);
  std::set<std::vector<int>> groups;
  // Five looks have to find five different groups, so each look must fall on another one. The 1.6
  // s between them depends on the pace of the pattern.
  for (int group = 0; group < 5; ++group, game().StepSeconds(1.6)) groups.insert(LitBulbs());
  for (const auto& [prize, bulbs] : bulbsOfPrize) EXPECT_THAT(groups, Contains(bulbs)) << prize;
}

TEST_F(WheelTest, TheCardShowsTheWinAfterTheCoinShowOrAtOnceWhenTheTabIsLeft) {
  OpenWheel();
  const std::string before = VeltoGoldFormat::MoneyFormat(Gold());
  StartSpin();
  Choose("tab.play");
  EXPECT_THAT(Texts(), Contains(before)) << "the prize shows when the wheel stands";
  Choose("tab.wheel");
  game().Until("the payout", [&] { return SpinOver(); });
  EXPECT_THAT(Texts(), testing::Not(Contains(VeltoGoldFormat::MoneyFormat(Gold()))));
  game().StepSeconds(5);
  EXPECT_THAT(Texts(), Contains(VeltoGoldFormat::MoneyFormat(Gold())));

  SpinForGold();
  const std::uint64_t gold = Gold();
  game().Tap("tab.zoo");
  EXPECT_THAT(Texts(), Contains(VeltoGoldFormat::MoneyFormat(gold)));
  game().Restart();
  EXPECT_EQ(Gold(), gold);
}

TEST_F(WheelTest, AVideoClosedEarlyGivesNoSpin) {
  OpenWheel();
  const std::uint64_t before = Gold();
  Press("wheel.video");
  Press("video.close");
  // Outlasts a whole spin: with the weakest friction, 0.04, slowing takes about 14.5 / 0.04 = 363
  // frames, some six seconds at sixty frames a second.
  game().StepSeconds(15);
  EXPECT_THAT(Texts(), Contains("Video not complete"));
  EXPECT_EQ(Gold(), before);
}

TEST_F(WheelTest, WithoutAVideoTheButtonIsOff) {
  options.ads = false;
  OpenWheel();
  game().StepSeconds(3);
  EXPECT_FALSE(game().CanTap("wheel.video"));
}

}  // namespace
}  // namespace tolvaret
