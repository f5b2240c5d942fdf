/*
 * Drives the main menu by the names of its controls and checks the popups, texts, gold, sounds and
 * links that follow. Tests write the stored data directly, for instance gold or the tutorial step,
 * and then restart or open a popup so that the menu takes it up. What the menu reads on opening
 * therefore has to be set before its scene arrives. Most checks come after the menu has settled,
 * since popups and count-ups take time.
 */
#include <filesystem>
#include <functional>

#include "core/config.h"
#include "game/menu_test.h"
#include "menus/main_menu_manager.h"
#include "menus/player_info.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using MainMenuTest = MenuTest;

// Step 4 pays nothing and step 5 adds 100 to the 200 gold from the start. The second restart comes
// without closing the popup, and still the message is gone and the gold unchanged, so the outcome
// is used up when it is shown and not when it is closed.
TEST_F(MainMenuTest, TheTutorialsOutcomeIsToldAndPaidOnce) {
  struct Case {
    int step;
    const char* message;
    std::uint64_t gold;
  };
  OpenMenu(200);
  for (const Case& test : {Case{4, "Tutorial not complete", 200},
                           Case{5, "Congratulations on completing the tutorial. You are received 100 GOLD.", 300}}) {
    Data().SetStepTutorial(test.step);
    RestartToMenu();
    EXPECT_THAT(Texts(), Contains(test.message));
    EXPECT_THAT(Texts(), Contains(std::to_string(test.gold)));

    RestartToMenu();  // with the popup still open
    EXPECT_FALSE(game().CanTap("tutorial.close"));
    EXPECT_EQ(Gold(), test.gold);
  }
}

// Closing the video early leaves the 5 gold as they were. With so little, the mode button opens
// the low-gold popup instead of the player counts, and the video watched from there pays 20, which
// makes 25.
TEST_F(MainMenuTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
  OpenMenu(5);
  Choose("menu.video");
  Choose("video.close");
  EXPECT_THAT(Texts(), Contains("Video not complete"));
  EXPECT_EQ(Gold(), 5U);
  Choose("reward.close");

  Choose("mode.NORMAL");
  Choose("lowgold.video");
  game().Until("reward.close");
  Settle();
  EXPECT_THAT(Texts(), Contains("Congratulations!\nYou have received 20 GOLD"));
  Choose("reward.close");
  EXPECT_THAT(Texts(), Contains("25"));
  EXPECT_EQ(Gold(), 25U);
  EXPECT_TRUE(game().CanTap("mode.NORMAL")) << "the low-gold popup has closed, and no other has opened";
}

TEST_F(MainMenuTest, WithoutAVideoBothOffersSaySoAndTheLowGoldPopupStays) {
  // The options are handed over when the driver is created, so this has to come before the first
  // call that uses the game.
  options.ads = false;
  OpenMenu(5);
  Choose("menu.video");
  EXPECT_THAT(Texts(), Contains("No ads available"));
  Choose("reward.close");

  Choose("mode.NORMAL");
  Choose("lowgold.video");
  EXPECT_THAT(Texts(), Contains("No ads available"));
  Choose("reward.close");
  // No gold was paid, so the popup underneath must still be there to offer the free gold.
  EXPECT_TRUE(game().CanTap("lowgold.free"));
  EXPECT_EQ(Gold(), 5U);
}

// Every case restarts the game, opens its popups and then presses the back key once for each of
// them. A press must close the top popup, make the expected number of clicks and not bring up the
// question about quitting. One more press, with nothing left open, must bring it up.
TEST_F(MainMenuTest, TheBackKeyClosesThePopupOnTopWithOneClickAndAsksToQuitOnlyWithNoneOpen) {
  const std::filesystem::path leaderboardFile = folder.Path() / "leaderboard.json";
  const auto saveAMatch = [this] {
    // Drops a match saved by an earlier case, which would otherwise open the resume popup in place
    // of the player counts.
    Data().SetPlaying(false, VeltoGameType::NORMAL);
    Choose("mode.NORMAL");
    Data().SetGuideText(false);
    Press("players.2");
    game().Until("pile");
    // The restart leaves the match unfinished in the save, so the next tap on the mode offers to
    // resume it.
    RestartToMenu();
    Choose("mode.NORMAL");
  };
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<const char*> closes;  // a control of each popup that opened, the top one first
    // Runs after the restart and before the menu scene, for data that the menu acts on as it
    // opens.
    std::function<void()> beforeMenu = [] {};
    std::uint64_t gold = 200;
    int clicks = 1;  // of each press of the back key that closes something
  };
  const Case cases[] = {
      {"rules", [&] { ChooseFromDropDown("menu.help"); }, {"help.close"}},
      {"settings", [&] { ChooseFromDropDown("menu.settings"); }, {"settings.close"}},
      {"profile card", [&] { Choose("menu.profile"); }, {"settings.close"}},
      {"history", [&] { ChooseFromDropDown("menu.history"); }, {"history.close"}},
      {"statistics", [&] { ChooseFromDropDown("menu.statistics"); }, {"statistics.close"}},
      {"shop", [&] { ChooseFromDropDown("menu.shop"); }, {"shop.close"}},
      {"more games", [&] { ChooseFromDropDown("menu.more-games"); }, {"more-games.close"}},
      {"failed sign-in",
       [&] {
         // Makes leaderboard.json a folder with something in it, so it cannot serve as a file and
         // the sign-in fails. It is removed right after, because the next case needs the
         // leaderboard to open.
         std::filesystem::create_directories(leaderboardFile / "in-the-way");
         ChooseFromDropDown("menu.leaderboard");
         std::filesystem::remove_all(leaderboardFile);
       },
       {"signin.close"}},
      {"leaderboard, which is no popup of the menu and plays no click",
       [&] { ChooseFromDropDown("menu.leaderboard"); },
       {"leaderboard.close"},
       [] {},
       200,
       0},
      {"gift", [&] { Choose("menu.gift"); }, {"gift.close"}},
      {"tutorial's outcome over the gift",
       [] {},
       {"tutorial.close", "gift.close"},
       [] {
         // Both popups are due as the menu opens, with the tutorial's outcome on top. The back key
         // has to take them one at a time, and in the following case the gift must still come
         // after a tap closed the first.
         Data().SetStepTutorial(5);
         Data().OpenDailyGiftWhenOpen = true;
       }},
      {"gift, after the tutorial's outcome was closed",
       [&] { Choose("tutorial.close"); },
       {"gift.close"},
       [] {
         Data().SetStepTutorial(5);
         Data().OpenDailyGiftWhenOpen = true;
       }},
      {"players", [&] { Choose("mode.NORMAL"); }, {"players.close"}},
      {"low gold", [&] { Choose("mode.NORMAL"); }, {"lowgold.close"}, [] {}, 5},
      {"reward of the video",
       [&] {
         Press("menu.video");
         game().Until("reward.close");
       },
       {"reward.close"}},
      {"reward of the low-gold video",
       [&] {
         Choose("mode.NORMAL");
         Press("lowgold.video");
         game().Until("reward.close");
       },
       {"reward.close"},
       [] {},
       5},
      {"video left early on the wheel",
       [&] {
         Choose("tab.wheel");
         Press("wheel.video");
         Press("video.close");
         game().Until("reward.close");
       },
       {"reward.close"}},
      {"resume", saveAMatch, {"resume.close"}},
      {"players after giving up a match",
       [&] {
         saveAMatch();
         Choose("resume.new");
       },
       {"players.close"}},
  };

  OpenMenu();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    game().Step();
    game().Restart();
    Data().SetGoldUser(Player, test.gold);
    // Cleared for each case, as the flag would open the gift over a popup that has nothing to do
    // with it.
    Data().OpenDailyGiftWhenOpen = false;
    test.beforeMenu();
    UntilScene("menu");
    Settle();
    test.open();
    Settle();

    for (const char* control : test.closes) {
      ASSERT_TRUE(game().CanTap(control)) << control;
      const int clicks = Clicks();
      Back();
      EXPECT_EQ(Clicks(), clicks + test.clicks) << control;
      EXPECT_FALSE(game().CanTap(control));
      // Checked after each press, so a key press that both closes a popup and goes on to the menu
      // below is caught.
      ASSERT_FALSE(game().CanTap("quit.no")) << "the back key over " << control;
    }
    Back();
    EXPECT_TRUE(game().CanTap("quit.no"));
    EXPECT_TRUE(Data().GetSound());
  }
}

// The first press opens the question and the second leaves it open, which is why "quit.no" can
// still be chosen.
TEST_F(MainMenuTest, WithNothingToCloseTheBackKeyAsksBeforeQuitting) {
  OpenMenu();
  Back();
  Back();  // does not close the question
  Choose("quit.no");
  EXPECT_FALSE(game().engine().Quitting());

  Back();
  Press("quit.yes");
  EXPECT_TRUE(game().engine().Quitting());
}

TEST_F(MainMenuTest, TabsShowTheirOwnControlsAndTellTheWheel) {
  OpenMenu();
  std::vector<bool> wheelShown;
  // Subscribed after the menu has opened, so the list starts with the first tab chosen here: true
  // for the wheel, false for the zoo and false for the play tab.
  Menu().EventCheckButtonStatus.Subscribe(Menu(), [&](bool shown) { wheelShown.push_back(shown); });

  Choose("tab.wheel");
  EXPECT_FALSE(game().CanTap("mode.NORMAL"));
  EXPECT_FALSE(game().CanTap("menu.video"));
  Choose("tab.zoo");
  EXPECT_FALSE(game().CanTap("mode.NORMAL"));
  EXPECT_TRUE(game().CanTap("menu.video"));
  EXPECT_EQ(Data().GetGuideZoo(), 1);

  // The balance changes while another tab is open; coming back to the play tab must show the new
  // amount.
  Data().SetGoldUser(Player, 77);
  Choose("tab.play");
  EXPECT_TRUE(game().CanTap("mode.NORMAL"));
  EXPECT_THAT(Texts(), Contains("77"));
  EXPECT_THAT(wheelShown, ElementsAre(true, false, false));
}

// Two things must be forgotten between openings: how far the page was scrolled and which mode was
// chosen. The drag moves the first passage out of the visible texts, and the button of the page
// being shown cannot be tapped.
TEST_F(MainMenuTest, TheRulesAlwaysOpenAtTheTopOfTheClassicPage) {
  const auto firstPassage = Contains("Be the first to empty your hand");
  OpenMenu();
  ChooseFromDropDown("menu.help");
  game().Drag("help.page", {0, -300});
  EXPECT_THAT(Texts(), Not(firstPassage));
  Choose("help.MORVA");
  EXPECT_THAT(Texts(), Contains("Skip everyone"));
  EXPECT_FALSE(game().CanTap("help.MORVA"));
  Choose("help.close");

  ChooseFromDropDown("menu.help");
  EXPECT_THAT(Texts(), firstPassage);
  EXPECT_THAT(Texts(), Not(Contains("Skip everyone")));
}

TEST_F(MainMenuTest, TheDropDownSwitchesTheMusicAndOpensTheSocialPage) {
  OpenMenu();
  ChooseFromDropDown("menu.sound");
  EXPECT_EQ(game().audio().music, "");
  // The drop-down stays open after a choice, so the next controls are tapped without opening it
  // again.
  Choose("menu.sound");
  EXPECT_NE(game().audio().music, "");

  Choose("menu.social");
  EXPECT_THAT(game().system().openedLinks, ElementsAre(VeltoConfig::KEY_LINK::KEY_LINK_FACEBOOK));
  EXPECT_TRUE(game().CanTap("mode.NORMAL"));
}

TEST_F(MainMenuTest, OnlyAnOpenModeGrowsUnderThePointer) {
  // Reached without unlocking modes, so NORMAL is open and MORVA is still locked.
  ReachMenu();
  Engine& engine = game().engine();
  const auto pointAt = [&](std::string_view mode) {
    const NodeRef tile = engine.Scene()->Find(mode);
    engine.input().Post({InputEvent::Kind::PointerMove, engine.viewport().ToPixel(tile->WorldPosition())});
    Settle();
    return tile;
  };
  const NodeRef open = pointAt("NORMAL");
  EXPECT_FLOAT_EQ(open->Scale().x, 0.9f);
  EXPECT_FLOAT_EQ(pointAt("MORVA")->Scale().x, 0.72f);
  // Moving on to the locked tile has shrunk the open one from 0.9 back to 0.72.
  EXPECT_FLOAT_EQ(open->Scale().x, 0.72f);
}

TEST_F(MainMenuTest, TheDropDownLeadsToTheLeaderboard) {
  OpenMenu();
  ChooseFromDropDown("menu.leaderboard");
  Choose("leaderboard.close");
  EXPECT_TRUE(game().CanTap("mode.NORMAL"));
}

// The count-up runs over several frames from an increase of 10 on; for 0 and 9 the routine has
// ended as soon as it is started. Since the number must not fall and must end on the balance, it
// cannot have gone past it on the way.
TEST_F(MainMenuTest, TheGoldCountUpNeverFallsOrOvershootsAndEndsOnTheBalance) {
  constexpr int kBefore = 200;
  OpenMenu();
  auto& card = SceneComponent<VeltoPlayerInfo>();
  const auto shown = [&] { return std::stoi(card.GetTransformGold()->text().Value()); };

  for (const int increase : {0, 9, 10, 30, 300}) {
    SCOPED_TRACE(increase);
    Data().SetGoldUser(Player, kBefore + increase);
    const Routine countUp = card.Start(card.IncreaseGold(kBefore, increase));
    EXPECT_EQ(countUp.Running(), increase >= 10);
    int last = kBefore;
    game().Until("the end of the count-up", [&] {
      // exchange stores the number shown now and gives back that of the check before, so each
      // check compares two successive values.
      EXPECT_GE(shown(), std::exchange(last, shown()));
      return !countUp.Running();
    });
    EXPECT_EQ(shown(), kBefore + increase);
  }
}

}  // namespace
}  // namespace tolvaret
