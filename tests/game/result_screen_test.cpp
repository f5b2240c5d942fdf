/*
 * Ends matches on prepared last hands and checks what the result screen pays, shows and offers.
 * Finish stores a match in which one hand is already empty, sets everyone's gold and stops as soon
 * as the details can be opened. At that point a human's win is still unpaid: it comes with a
 * claim, a watched video, leaving the table or the next start of the game. Many tests therefore
 * restart the game at a chosen moment and compare the gold, which must have been paid exactly
 * once. Each case calls Finish again, so none builds on the gold of the one before.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include "game/match_test.h"
#include "table/game_result.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using CardsBySeat = std::map<Seat, CardNames>;

class ResultScreen : public MatchTest {
 protected:
  /// Goes on to the frame in which a match with these last hands is settled.
  void Finish(const CardsBySeat& hands, std::uint64_t humanGold = 100, int botGold = 500) {
    Situation situation;
    for (const auto& [seat, cards] : hands) situation.hands[seat] = cards;
    Save(situation);
    // Save has marked each bot with an empty hand as absent. A bot that wins has just such a hand,
    // so whoever is named in hands, even without cards, is put back at the table.
    for (const Seat bot : kBotSeats) Data().SetActive(bot, hands.contains(bot));
    // Absent seats get gold too, so that a test can see that theirs is left alone.
    for (const Seat seat : kSeats) Data().SetGoldUser(seat, seat == Player ? humanGold : botGold);
    player().EnterMatch(VeltoGameType::NORMAL, 2);
    game().Until("result.details");
  }
  void WinTwentyFive() {
    // The 5 and the skip's 20 make the win of 25, which lifts the human's 100 to 125, or to 150
    // when doubled.
    Finish({{Player, {}}, {BotTwo, {"red-5", "red-skip"}}});
    game().Until("result.claim");
  }
  static std::uint64_t Gold(Seat seat = Player) { return Data().GetGoldUser(seat); }
};

TEST_F(ResultScreen, SettlesEverySeatInOneFrameWhateverComesAfter) {
  const struct {
    const char* name;
    CardsBySeat hands;
    int humanGold, botGold;
    // In the first case the human pays 5 + 7 = 12 and BotOne 50 for the wild, so BotFour gets 62
    // and BotTwo, who is not playing, keeps 500. In the second the losers own 30 and 15 but owe 50
    // and 20. They stop at 0, and the winner still gets the full 70 on top of its 15.
    std::map<Seat, std::uint64_t> after;
  } cases[] = {
      {"a bot takes the sum of the other hands",
       {{Player, {"red-5", "blue-7"}}, {BotOne, {"wild"}}, {BotFour, {}}},
       100,
       500,
       {{Player, 88}, {BotOne, 450}, {BotFour, 562}, {BotTwo, 500}}},
      {"losers who cannot pay end at nothing, and the winner still takes all",
       {{Player, {"wild"}}, {BotTwo, {}}, {BotThree, {"red-skip"}}},
       30,
       15,
       {{Player, 0}, {BotTwo, 85}, {BotThree, 0}}},
      {"a win that is not claimed is paid at the next start",
       {{Player, {}}, {BotTwo, {"yellow-3"}}, {BotFive, {"red-0"}}},
       100,
       500,
       {{Player, 103}, {BotTwo, 497}, {BotFive, 500}}},
  };
  for (const auto& c : cases) {
    // At 0 the kill falls in the very frame of the settlement, at 12 long after it. The gold must
    // be the same.
    for (const double killedAfter : {0, 12}) {
      SCOPED_TRACE(testing::Message() << c.name << ", killed after " << killedAfter << " s");
      Finish(c.hands, c.humanGold, c.botGold);
      game().StepSeconds(killedAfter);
      game().Restart();
      UntilScene("menu");
      // A settled match must not be offered for resuming, or it could be settled a second time.
      EXPECT_FALSE(Data().GetPlaying());
      for (const auto& [seat, gold] : c.after) EXPECT_EQ(Gold(seat), gold) << kSeatNames[seat];
    }
  }
}

// Each walk ends with the frame in which the game is killed.
TEST_F(ResultScreen, AKillAtAnyMomentOfTheScreenPaysTheWinOnce) {
  // 100 and twice the win of 25.
  const auto doubled = [] { return Gold() == 150; };
  const struct {
    const char* moment;
    std::function<void()> walk;
    std::uint64_t gold;
  } cases[] = {
      {"the frame of the settlement", [] {}, 125},
      {"while the pet shows", [&] { game().StepSeconds(1); }, 125},
      {"the frame of the claim", [&] { Press("result.claim"); }, 125},
      {"while the claim counts",
       [&] {
         Press("result.claim");
         game().StepSeconds(0.7);
       },
       125},
      {"while the video plays",
       [&] {
         Press("result.double");
         // The video is still running here, so the kill leaves the single win.
         game().StepSeconds(2);
       },
       125},
      {"the frame of the double",
       [&] {
         Press("result.double");
         // Stops in the first frame in which the doubled gold is stored. From then on a kill must
         // not bring it back to 125.
         game().Until("the double", doubled);
       },
       150},
      {"while the double counts",
       [&] {
         Press("result.double");
         game().Until("result.again");
         game().StepSeconds(0.5);
       },
       150},
      {"long after", [&] { game().StepSeconds(12); }, 125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    Finish({{Player, {}}, {BotTwo, {"red-5", "red-skip"}}});
    c.walk();
    // The first restart may still have to pay the win. The second shows that it is not paid again.
    for (int restart = 0; restart < 2; ++restart) {
      game().Restart();
      EXPECT_EQ(Gold(), c.gold);
    }
  }
}

TEST_F(ResultScreen, LeavingPaysAWinThatIsNotPaidYet) {
  const struct {
    const char* name;
    // First pay, which may do nothing, then leave. An unpaid win must be paid on the way out, and
    // a paid one must not be paid twice.
    std::function<void()> pay, leave;
    std::uint64_t gold;
  } cases[] = {
      {"back key", [] {},
       [&] {
         game().Back();
         Press("leave.yes");
       },
       125},
      {"back button", [] {},
       [&] {
         Press("table.back");
         Press("leave.yes");
       },
       125},
      // Its button shows only once the win is paid, but a scene may end in any way.
      {"play again", [] {}, [] { Match().PlayAgainClick(); }, 125},
      {"after a claim", [&] { Press("result.claim"); },
       [&] {
         game().Back();
         Press("leave.yes");
       },
       125},
      {"after a double",
       [&] {
         Press("result.double");
         game().Until("result.again");
       },
       [&] { Press("result.again"); }, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WinTwentyFive();
    c.pay();
    c.leave();
    game().Step();
    // Checked in the running game, before the restart, so that it is the leaving that paid and not
    // the next start. The check after the restart rules out a second payment.
    EXPECT_EQ(Gold(), c.gold);
    game().Restart();
    EXPECT_EQ(Gold(), c.gold);
  }
}

TEST_F(ResultScreen, TheHumansGoldCountsInWholeGoldAndShowsEveryDigit) {
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  const struct {
    std::uint64_t gold;
    bool won;  // 25 gold, or else a loss of 20
    std::uint64_t after;
  } cases[] = {
      {9'999'999, true, 10'000'024},   {10'000'000, false, 9'999'980}, {16'777'217, true, 16'777'242},
      {16'777'217, false, 16'777'197}, {kMost - 1, true, kMost},       {kMost, false, kMost - 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gold << (c.won ? " and a win" : " and a loss"));
    if (c.won) {
      Finish({{Player, {}}, {BotTwo, {"red-5", "red-skip"}}}, c.gold);
      Press("result.claim");
    } else {
      Finish({{Player, {"red-skip"}}, {BotTwo, {}}}, c.gold);
    }
    const NodeRef balance = At("result/balance");
    // Looks at each frame of four seconds, because a wrong number could show for a single frame in
    // the middle of the count.
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
      std::string shown = balance->text().Value();
      if (shown.ends_with(" GOLD")) shown.resize(shown.size() - 5);  // until the first count
      // Digits alone, so neither a sign, a decimal point nor an exponent may appear.
      ASSERT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
      // The count must not stray outside the range from the old balance to the new, whichever of
      // them is larger.
      ASSERT_GE(std::stoull(shown), std::min(c.gold, c.after)) << shown;
      ASSERT_LE(std::stoull(shown), std::max(c.gold, c.after)) << shown;
      game().Step();
    }
    EXPECT_EQ(balance->text().Value(), std::to_string(c.after));
    EXPECT_EQ(Gold(), c.after);
  }
}

TEST_F(ResultScreen, ShowsALossAfterTwoSecondsAndOffersWhatTheGoldAllows) {
  const struct {
    int gold;
    const char *left, *caption, *scene;
  } cases[] = {{30, "10", "Play again", "play"}, {29, "9", "Game Over", "menu"}};
  for (const auto& c : cases) {
    Finish({{Player, {"red-skip"}}, {BotTwo, {}}}, c.gold);
    // Just short of the two seconds. The loss is already stored, but the screen still shows the
    // gold from before.
    game().StepSeconds(1.9);
    EXPECT_THAT(Texts(), Contains(std::to_string(c.gold) + " GOLD"));
    EXPECT_FALSE(game().CanTap("result.again"));

    game().StepSeconds(3);
    EXPECT_THAT(Texts(), IsSupersetOf({c.left, c.caption, "-20 GOLD", "+20 GOLD", "0 GOLD"}));
    EXPECT_FALSE(game().CanTap("result.claim"));
    game().Tap("result.again");
    EXPECT_EQ(game().Scene(), c.scene);
    EXPECT_FALSE(game().CanTap("result.details"));
  }
}

TEST_F(ResultScreen, AClaimPaysOnceHoweverSoonAndOftenItComes) {
  WinTwentyFive();
  EXPECT_FALSE(game().CanTap("result.again"));
  game().Tap("result.claim");
  // Calls the handler directly, as a second tap might find the button gone. The handler itself
  // must refuse to pay twice.
  SceneComponent<VeltoGameResult>().ClaimButtonClick();
  EXPECT_EQ(Gold(), 125);

  game().StepSeconds(3);
  EXPECT_THAT(Texts(), IsSupersetOf({"125", "0 GOLD", "+25 GOLD"}));
  // The full list of controls: neither the claim nor the double may remain.
  EXPECT_THAT(game().Look().controls,
              testing::UnorderedElementsAre("result.again", "result.details", "table.back", "table.sound"));
}

TEST_F(ResultScreen, AWatchedVideoDoublesTheWinUnlessItWasClaimedMeanwhile) {
  for (const bool claimed : {false, true}) {
    WinTwentyFive();
    game().Tap("result.double");
    // The tap only starts the video, so nothing is paid yet.
    EXPECT_EQ(Gold(), 100);
    // The video covers the button, so the claim goes straight to the handler. The single win is
    // then paid, and the end of the video must add nothing.
    if (claimed) SceneComponent<VeltoGameResult>().ClaimButtonClick();
    game().Until("result.again");
    // Leaves time for a late second payment to show itself.
    game().StepSeconds(10);
    EXPECT_EQ(Gold(), claimed ? 125 : 150);
    EXPECT_FALSE(game().CanTap("result.claim"));
  }
}

TEST_F(ResultScreen, AVideoCutShortLeavesOnlyTheSingleWin) {
  WinTwentyFive();
  game().Tap("result.double");
  Press("video.close");
  game().Until("reward.close");
  EXPECT_THAT(Texts(), Contains("Video not complete"));
  Press("reward.close");
  game().Until("result.claim");
  // The broken-off video uses up the offer to double, but the claim comes back.
  EXPECT_FALSE(game().CanTap("result.double"));
  game().Tap("result.claim");
  EXPECT_EQ(Gold(), 125);
}

TEST_F(ResultScreen, WithoutAVideoTheWinCanStillBeClaimed) {
  // Must be set before WinTwentyFive, which is what starts the game with these options.
  options.ads = false;
  WinTwentyFive();
  game().Tap("result.double");
  game().Until("reward.close");
  EXPECT_THAT(Texts(), Contains("No ads available"));
  Press("reward.close");
  Press("result.claim");
  EXPECT_EQ(Gold(), 125);
}

TEST_F(ResultScreen, AVariantsOwnPetSharesTheMoodForTwoSecondsAndBecomesTheChosenOne) {
  const struct {
    VeltoGameType mode;
    int pet;
    Seat loser;
    std::vector<std::string> moods;
  } cases[] = {{VeltoGameType::MORVA, kDog, Player, {"Sad"}},
               {VeltoGameType::GORRIN, kRabbit, BotTwo, {"Jump", "Dance1", "Dance2"}},
               {VeltoGameType::TUVESH, kBear, Player, {"Sad"}}};
  for (const auto& c : cases) {
    Situation situation{.mode = c.mode};
    situation.hands[c.loser] = {"red-5"};
    Save(situation);
    // Where the human loses, BotTwo is the winner with an empty hand, which Save has marked as
    // absent.
    Data().SetActive(BotTwo, true);
    player().EnterMatch(c.mode, 2);
    game().Until("result.details");

    const NodeRef pet = At("result/pet-stand")->Child(0);
    EXPECT_EQ(Data().GetIndexPetChoosing(), c.pet);
    // A winner's mood is one of several, so any of those listed will do.
    EXPECT_THAT(c.moods, Contains(pet->animator().Current()));
    game().StepSeconds(2.1);
    // The reference turns false once its node is gone, so this checks that the pet has left the
    // stand.
    EXPECT_FALSE(pet);
    game().Restart();
  }
}

TEST_F(ResultScreen, TheDetailsListThePlacesAndGiveWayAgain) {
  Finish({{Player, {"blue-7"}}, {BotOne, {"red-5"}}, {BotFour, {}}});
  game().Tap("result.details");
  std::vector<std::string> points = Texts();
  EXPECT_THAT(points, Not(Contains("YOU LOSE")));
  // Keeps only the amounts, which all begin with a sign. They come in the order of the places: the
  // winner with 5 + 7 = 12, then the smaller loss before the larger.
  std::erase_if(points, [](const std::string& text) { return !text.starts_with('+') && !text.starts_with('-'); });
  EXPECT_THAT(points, testing::ElementsAre("+12 GOLD", "-5 GOLD ", "-7 GOLD "));

  // The same button leads back to the result.
  game().Tap("result.details");
  EXPECT_THAT(Texts(), IsSupersetOf({"YOU LOSE", "Match details"}));
}

}  // namespace
}  // namespace tolvaret
