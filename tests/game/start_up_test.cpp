/*
 * Follows the game from its first frame to the menu, then through restarts with stored values, and
 * last through starts that fail. Values are written straight into the store by key, and a restart
 * makes the game read them, so each write has to come before it.
 */
#include "app/desktop_game.h"
#include "core/sound_manager.h"
#include "drive/commands.h"
#include "game/game_test.h"
#include "platform/data_folder.h"

namespace tolvaret {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, ShowsTheTitleWithMusicAndOpensTheMenuAfterThreeSeconds) {
  const NodeRef title = game().engine().Scene()->Find("title");
  EXPECT_FALSE(title->Visible());
  game().Step();
  EXPECT_TRUE(title->Visible());
  EXPECT_EQ(title->Scale().x, 5);
  game().StepSeconds(0.6);
  EXPECT_FLOAT_EQ(title->Scale().x, 0.65f);
  EXPECT_EQ(game().audio().music, "music");

  UntilScene("menu");
  // One frame brings up the title, and exactly three seconds of frames follow before the menu.
  EXPECT_EQ(game().Look().frame, 1 + 3 * kFramesPerSecond);
}

TEST_F(StartUp, IsSilentWhenTheSoundIsOff) {
  game().Set("KEY_VELTO_SOUND", "FALSE");
  game().Restart();
  PlayClick();
  EXPECT_EQ(game().audio().music, "");
  EXPECT_THAT(game().audio().timesPlayed, testing::IsEmpty());
}

TEST_F(StartUp, ReadsWhatTheDriverHasSet) {
  const auto ask = [&](std::string_view line) { return drive::Answer(game(), line); };
  EXPECT_EQ(ask("get KEY_VELTO_TUVESH_UNLOCK"), R"({"ok":true,"value":null})");
  ask("set KEY_VELTO_TUVESH_UNLOCK true");
  ask(R"(set KEY_VELTO_USER "{\"IndexAvatar\":2,\"Name\":\"Ann\",\"Gold\":7}")");
  ask("set KEY_VELTO_TIME_PLAYING 2.5");
  ask("set KEY_VELTO_COLOR_PLAY_MORVA_INDEX 6");
  ask("set KEY_VELTO_RATING null");
  UntilScene("menu");
  // A save by the game itself, between the driver's writes and the restart, must leave those
  // writes in place.
  Data().SetBackGround(1);
  game().Restart();

  EXPECT_TRUE(Data().GetRulesUnlock(VeltoGameType::TUVESH));
  EXPECT_EQ(Data().GetGoldUser(Player), 7);
  EXPECT_EQ(Data().GetTimePlayed(), 2.5f);
  EXPECT_EQ(ask("get KEY_VELTO_COLOR_PLAY_MORVA_INDEX"), R"({"ok":true,"value":6})");
  // The null cleared the answer, and after the restart the key holds its default again.
  EXPECT_EQ(ask("get KEY_VELTO_RATING"), R"({"ok":true,"value":"FIRSTTIME"})");
}

TEST(StartUpFailure, ReachesThePlayerInTheWordsOfItsLineOnStandardError) {
  const TemporaryFolder folder;
  // Keeps the folder in use until the test ends, which makes the second case fail. The third names
  // a folder of its own, so that only its size can be at fault.
  const platform::DataFolder running(folder.Path());  // as another copy of the game holds it
  const std::pair<DesktopOptions, std::string> cases[] = {
      {{.dataFolder = "/dev/null/data"}, "cannot be made"},
      {{.dataFolder = folder.Path()}, "in use by another running copy"},
      {{.dataFolder = folder.Path() / "new", .size = "12by7"}, "WIDTHxHEIGHT"},
  };
  for (const auto& [options, reason] : cases) {
    std::vector<std::string> told;
    // Capturing has to begin before the call. The player gets exactly one message, and standard
    // error the same text with the program's name before it and a line break after.
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlayOnDesktop(options, [&](const std::string& text) { told.push_back(text); }), EXIT_FAILURE);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_THAT(told, testing::ElementsAre(testing::HasSubstr(reason)));
    EXPECT_EQ(logged, "tolvaret: " + told.front() + "\n");
  }
}

}  // namespace
}  // namespace tolvaret
