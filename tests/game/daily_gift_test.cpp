/*
 * Checks when the daily gift opens, what it pays and how its countdown runs. The tests claim it,
 * move the device clock, and restart the game or pause it, then read the countdown and the gold
 * from the screen and the saved data. Stored state and clock carry over from one restart to the
 * next, so the steps within a test build on each other.
 */
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::StartsWith;

constexpr int kHour = 3600, kDay = 24 * kHour;

class DailyGiftTest : public MenuTest {
 protected:
  /// Starts the game anew after so many seconds, and lets the gift open by itself.
  void ComeBackAfter(double seconds) {
    game().Step();
    game().MoveClock(seconds);
    game().Restart();
    game().Until("gift.close");
    Settle();
  }
};

TEST_F(DailyGiftTest, OpensByItselfSilentlyAndOnlyInTheFirstMenuOfARun) {
  game().Until("gift.claim");
  EXPECT_EQ(Clicks(), 0);
  Back();
  EXPECT_FALSE(Data().HavePopupOpen());
  EXPECT_TRUE(game().CanTap("mode.NORMAL"));

  // Loading the menu again within the same run must not open the gift a second time.
  game().engine().LoadScene(game().engine().SceneName());
  Settle();
  EXPECT_FALSE(game().CanTap("gift.close"));

  const int before = Clicks();
  Choose("menu.gift");
  EXPECT_TRUE(game().CanTap("gift.claim"));
  EXPECT_EQ(Clicks(), before + 1);
}

TEST_F(DailyGiftTest, PaysOnceIn24HoursAcrossRestarts) {
  Press("gift.claim");
  EXPECT_THAT(Texts(), Contains("23 : 59 : 59"));
  EXPECT_THAT(Texts(), Contains("250"));
  EXPECT_FALSE(game().CanTap("gift.claim"));

  ComeBackAfter(0);
  EXPECT_EQ(Gold(), 250);
  EXPECT_FALSE(game().CanTap("gift.claim"));

  // The last half minute runs out before the player's eyes.
  ComeBackAfter(kDay - 30);
  EXPECT_THAT(Texts(), Contains(StartsWith("00 : 00 : ")));
  const std::int64_t due = Data().GetTimeDailyGift() + kDay * Clock::kTicksPerSecond;
  // At most 30 seconds are left, so 31 are enough for the button to appear.
  game().Until("gift.claim", 31);
  EXPECT_GE(game().engine().device().clock.LocalTicks(), due);
  game().Tap("gift.claim");

  ComeBackAfter(10 * kDay);
  Press("gift.claim");
  // A claim pays 50 on top of a starting 200, so the third gives 350 even after ten days away.
  EXPECT_EQ(Gold(), 350) << "missed days do not add up";
}

TEST_F(DailyGiftTest, AClaimThatTheClockPutsInTheFutureCountsAsMadeNow) {
  constexpr int kFiveYears = 5 * 365 * kDay;
  struct Case {
    double aheadAtClaim, backAfterClaim;
  };
  // The second row needs no jump ahead, because the first one ends with a gift that is due.
  for (const Case test : {Case{kFiveYears, -kFiveYears}, Case{0, -100 * kHour}}) {
    SCOPED_TRACE(test.backAfterClaim);
    ComeBackAfter(test.aheadAtClaim);
    Press("gift.claim");
    ComeBackAfter(test.backAfterClaim);
    EXPECT_THAT(Texts(), Contains(AnyOf(StartsWith("24 : 00 : "), StartsWith("23 : 59 : "))));

    ComeBackAfter(kDay - 5);
    EXPECT_THAT(Texts(), Contains(StartsWith("00 : 00 : ")));
    game().Until("gift.claim", 6);
  }
}

TEST_F(DailyGiftTest, TimeInTheBackgroundCounts) {
  Press("gift.claim");
  game().engine().OnPause.Raise(true);
  game().MoveClock(kDay);
  game().engine().OnPause.Raise(false);
  game().StepSeconds(2);
  game().Tap("gift.claim");
  EXPECT_EQ(Gold(), 300);
}

}  // namespace
}  // namespace tolvaret
