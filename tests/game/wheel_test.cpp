#include <glm/geometric.hpp>
#include <set>

#include "core/data_manager.h"
#include "core/gold_format.h"
#include "engine/scene.h"
#include "game/game_test.h"

namespace tolvaret {
namespace {

using testing::Contains;

class WheelTest : public GameTest {
 protected:
  void OpenWheel() {
    UntilScene("menu");
    game().Step(60);
    if (game().CanTap("gift.close")) game().Tap("gift.close");
    Press("tab.wheel");
  }

  static std::uint64_t Gold() { return Data().GetGoldUser(Player); }

  std::uint64_t SpinForGold() {
    const std::uint64_t before = Gold();
    Press("wheel.video");
    game().Until("the payout", [&] { return Gold() != before; });
    return Gold() - before;
  }

  /// Judged by what is drawn: the number that belongs to the bulb nearest the pointer.
  std::uint64_t PrizeUnderPointer() {
    constexpr int kSegmentOfBulb[] = {0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4};
    const NodeRef wheel = game().engine().Scene()->Find("wheel-tab");
    const std::vector<NodeRef> bulbs = wheel->FindAll("bulb");
    const Vec2 centre = wheel->Find("disc")->WorldPosition();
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
  EXPECT_THAT(prizes, testing::ElementsAre(30, 40, 60, 100, 300));
}

TEST_F(WheelTest, TheCardShowsTheWinAfterTheCoinShowOrAtOnceWhenTheTabIsLeft) {
  OpenWheel();
  SpinForGold();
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
