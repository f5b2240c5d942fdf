// The service adapters together with their local providers.
#include <fstream>
#include <sstream>

#include "core/config.h"
#include "core/leader_board.h"
#include "core/rating.h"
#include "game/game_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kHour = 3600;

// Tests here share one order of work: options are set first, game() then brings the game up, and
// the singletons are asked for after that.
class LocalService : public GameTest {
 protected:
  /// In a new run, and without the gift popup that would cover it.
  void OpenMenu() {
    // The popup flag goes in after the restart and before the wait, so that it is already off when
    // the menu comes up.
    game().Restart();
    Data().OpenDailyGiftWhenOpen = false;
    game().Until("menu.video");
    game().StepSeconds(1);
  }

  /// Writes down the events of the videos from now on.
  void ListenToVideos() {
    // The listeners outlive this call, so each takes its own copy of the name. They write to the
    // fixture through this, and a video that ends early adds " cut" to its name: "reward cut".
    VeltoAdsManager& ads = VeltoAdsManager::Instance();
    const auto listen = [&](Event<bool>& event, const std::string& name) {
      event.Subscribe(*game().engine().Persistent(),
                      [this, name](bool completed) { heard.push_back(name + (completed ? "" : " cut")); });
    };
    listen(ads.EventRewardComplete, "reward");
    listen(ads.EventDoubleCoin, "double");
    listen(ads.EventLuckyWheel, "wheel");
  }

  // Reads the whole file afresh at each call. A file that cannot be opened gives an empty string,
  // just as an empty one does.
  std::string FileText(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(folder.Path() / name).rdbuf();
    return text.str();
  }

  std::vector<std::string> heard;
};

TEST_F(LocalService, AVideoCoversTheSceneForFiveSecondsAndPaysOnce) {
  OpenMenu();
  ListenToVideos();
  game().Tap("menu.video");
  // With 0.1 of the five seconds left the countdown still reads 1, so it rounds up. The close
  // button is then the only control, which shows that the menu beneath cannot be tapped.
  game().StepSeconds(4.9);
  EXPECT_THAT(game().Look().controls, ElementsAre("video.close"));
  EXPECT_THAT(Texts(), Contains("Reward in 1"));
  EXPECT_THAT(heard, IsEmpty());

  game().StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_THAT(Texts(), Contains("Congratulations!\nYou have received 20 GOLD"));
  // The balance starts at 200 and one video adds 20.
  EXPECT_EQ(Data().GetGoldUser(Player), 220);
}

TEST_F(LocalService, AVideoLeftEarlyPaysNothingAndKeepsTheBackKeyFromTheScene) {
  OpenMenu();
  ListenToVideos();
  for (const bool byKey : {false, true}) {
    Press("menu.video");
    game().StepSeconds(4.9);
    byKey ? game().Back() : game().Tap("video.close");
    // 4.9 and 2 seconds together pass the five of a full video, so a countdown that went on after
    // the exit would show up as a payment.
    game().StepSeconds(2);
    EXPECT_THAT(Texts(), Contains("Video not complete"));
    // The popup has to go before the second round can reach the menu's video button.
    game().Tap("reward.close");
  }
  EXPECT_THAT(heard, ElementsAre("reward cut", "reward cut"));
  EXPECT_EQ(Data().GetGoldUser(Player), 200);
}

TEST_F(LocalService, EachKindOfVideoTellsOnlyItsOwnListeners) {
  // ListenToVideos asks for the ads manager before it touches game(), so the game is brought up
  // first.
  game();
  ListenToVideos();
  VeltoAdsManager& ads = VeltoAdsManager::Instance();
  // The flag holds for one video. That one raises the double event and then the reward event,
  // while the next, with nothing reset here, raises the reward event alone. The wheel's video
  // raises neither of them.
  ads.isDoubleCoin = true;
  ads.ShowRewardBasedVideo();
  EXPECT_FALSE(ads.IsVideoReady());
  game().StepSeconds(6);
  ads.ShowRewardBasedVideo();
  game().StepSeconds(6);
  ads.ShowRewardBasedVideoTakeSpin();
  game().StepSeconds(6);
  EXPECT_THAT(heard, ElementsAre("double", "reward", "reward", "wheel"));
}

TEST_F(LocalService, WithoutAdsThePlayerIsTold) {
  // This must come before the first call of game(), which is made inside OpenMenu.
  options.ads = false;
  OpenMenu();
  game().Tap("menu.video");
  game().Until("reward.close", 1);
  EXPECT_THAT(Texts(), Contains("No ads available"));
  EXPECT_TRUE(Data().HavePopupOpen());
  game().Tap("reward.close");
  EXPECT_FALSE(Data().HavePopupOpen());
}

TEST_F(LocalService, TheLeaderboardShowsTheGoldSubmittedSinceSigningIn) {
  OpenMenu();
  // Both amounts are set before the board is first opened, which is what signs the player in. Had
  // 9999 been submitted, it would head the list further down.
  Data().SetGoldUser(Player, 9999);
  Data().SetGoldUser(Player, 311);
  SceneComponent<VeltoLeaderBoard>().OpenLeaderboard();
  Press("leaderboard.close");

  OpenMenu();
  // The two 315s share one row. That leaves six different scores for five rows, so 77 drops out of
  // the best and is still shown as the latest.
  for (const int gold : {315, 312, 315, 316, 313, 314, 77}) Data().SetGoldUser(Player, gold);
  SceneComponent<VeltoLeaderBoard>().OpenLeaderboard();
  game().StepSeconds(1);
  const NodeRef view = game().engine().Persistent()->Find("leaderboard-view");
  std::vector<std::string> best;
  for (const NodeRef& row : view->FindAll("row")) best.push_back(row->Find("score")->text().Value());
  EXPECT_THAT(best, ElementsAre("316", "315", "314", "313", "312"));
  EXPECT_EQ(view->Find("latest")->text().Value(), "77");
  EXPECT_THAT(game().Look().controls, ElementsAre("leaderboard.close"));

  game().Back();
  game().StepSeconds(1);
  // A NodeRef turns false when its node is gone, so the board has to be destroyed, not just
  // hidden.
  EXPECT_FALSE(view);
  EXPECT_TRUE(game().CanTap("menu.video"));
}

TEST_F(LocalService, AFailedSignInCanBeTriedAgain) {
  OpenMenu();
  const std::filesystem::path obstacle = folder.Path() / "leaderboard.json";
  // A directory with something in it takes the place of the leaderboard's file, so the file can be
  // neither written nor moved there. The first retry runs with it still in the way and must fail
  // too.
  std::filesystem::create_directories(obstacle / "in-the-way");
  SceneComponent<VeltoLeaderBoard>().OpenLeaderboard();
  Press("signin.again");
  game().StepSeconds(1);
  EXPECT_FALSE(game().CanTap("leaderboard.close"));

  std::filesystem::remove_all(obstacle);
  game().Tap("signin.again");
  Press("leaderboard.close");
  game().StepSeconds(1);
  EXPECT_FALSE(game().CanTap("signin.again"));
}

TEST_F(LocalService, EventsReachAFileThatStaysSmall) {
  game();
  VeltoFacebookAnalytics::Instance().OnEventCountPlayerStartGame(4);
  EXPECT_THAT(FileText("analytics.jsonl"), testing::EndsWith(R"("event":"COUNT PLAYER WHEN START GAME","value":4.0})"
                                                             "\n"));

  // Enough events to push the log past its limit. The very first event must then be found in the
  // old file, so what was written earlier is moved there and not thrown away.
  for (int event = 0; event < 6000; ++event) VeltoFacebookAnalytics::Instance().OnEventWhenLost(1);
  EXPECT_LE(FileText("analytics.jsonl").size(), platform::LocalAnalytics::kLargestFile);
  EXPECT_THAT(FileText("analytics.old.jsonl"), HasSubstr("START GAME"));
}

TEST_F(LocalService, OneReminderFallsDueAfterTheLastVisitOfTheMenu) {
  // The clock jumps without playing the hours through, and the two seconds after it give the game
  // frames in which to notice.
  const auto wait = [&](double hours) {
    game().MoveClock(hours * kHour);
    game().StepSeconds(2);
  };
  OpenMenu();
  wait(20);
  OpenMenu();
  wait(23.4);
  // This is about 43.4 hours after the first visit and 23.4 after the second. Nothing has come, so
  // the second visit replaced the reminder of the first.
  EXPECT_THAT(game().system().notifications, IsEmpty());
  EXPECT_THAT(FileText("reminder.json"), HasSubstr("~~ SARVENDI"));
  // At about 23.6 hours after the last visit the reminder is due, and the 48 hours that follow
  // must not bring another.
  wait(0.2);
  wait(48);
  EXPECT_THAT(game().system().notifications, ElementsAre(testing::StartsWith("Tolvaret: ~~ SARVENDI")));
}

class RatingPrompt : public LocalService {
 protected:
  /// Whether a scene that starts with these stored values asks.
  bool Asks(int wins, bool wonLast, std::string_view answer) {
    Data().SetCountWinRating(wins);
    Data().SetLastGameIsWin(wonLast);
    Data().SetRating(answer);
    // A popup left from an earlier call would still offer its buttons and answer for the old
    // values.
    if (_holder) _holder->Destroy();
    _holder = game().engine().Scene()->AddChild({.stretch = {true, true}});
    _holder->Instantiate("rating-popup");
    _holder->Add<VeltoRating>();
    game().StepSeconds(1);
    return game().CanTap("rating.later");
  }

 private:
  NodeRef _holder;
};

TEST_F(RatingPrompt, ComesOnlyRightAfterThe23rdWin) {
  OpenMenu();
  EXPECT_FALSE(Asks(22, true, "FIRSTTIME"));
  EXPECT_FALSE(Asks(23, false, "FIRSTTIME"));
  // Twice 23 wins does not ask again, even if the player chose to be reminded. Of the stored
  // answers tried at 23, RATENOW stops the question and NOTHANKS does not.
  EXPECT_FALSE(Asks(46, true, "REMINDMELATER"));
  EXPECT_FALSE(Asks(23, true, "RATENOW"));
  EXPECT_TRUE(Asks(23, true, "NOTHANKS"));
  // Asks had just stored true, so the prompt uses up the win and the same one cannot ask twice.
  EXPECT_FALSE(Data().GetLastGameIsWin());
}

TEST_F(RatingPrompt, KeepsTheAnswerAndOpensTheStoreOnlyWhenAskedTo) {
  OpenMenu();
  const std::pair<const char*, const char*> answers[]{
      {"rating.later", "REMINDMELATER"}, {"rating.never", "NOTHANKS"}, {"rating.now", "RATENOW"}};
  for (const auto& [control, answer] : answers) {
    ASSERT_TRUE(Asks(23, true, "FIRSTTIME"));
    game().Tap(control);
    EXPECT_EQ(game().Get("KEY_VELTO_RATING"), Preferences::Value(answer));
    EXPECT_FALSE(game().CanTap(control));
  }
  // All three answers were given by now, and a single link was opened, the one for rating.now.
  EXPECT_THAT(game().system().openedLinks, ElementsAre(VeltoConfig::KEY_LINK::KEY_LINK_RATE_ANDROID));
}

}  // namespace
}  // namespace tolvaret
