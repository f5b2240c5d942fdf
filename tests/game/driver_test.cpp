/*
 * Checks the text commands by which a program plays the game: the answers to bad lines, what a
 * crash leaves behind, and that runs can be repeated. Most tests pass a line to the driver in the
 * same process and look at its JSON answer or the game's state. The last one runs the separate
 * driver program twice and compares all that it produced.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "game/game_test.h"
#include "support/child_process.h"

namespace tolvaret {
namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {
 protected:
  std::string Ask(std::string_view line) { return drive::Answer(game(), line); }
};

TEST_F(DriverTest, ABadLineGetsAnErrorAndTakesNoTime) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "no command"},     {"\xff\xfe", "no command"},      {"step", "usage"},
      {"step -1", "usage"},   {"step 1 2", "usage"},           {"step 1.5", "usage"},
      {"tap 1 nan", "usage"}, {"tap nothing", "no tap would"}, {"until nothing 0", "in vain"},
      {"back now", "usage"},  {"clock 1e12", "9999"},          {"shot /dev/null/a.png", "cannot write"},
  };
  const drive::View before = game().Look();
  for (const auto& [line, error] : cases) {
    const nlohmann::json answer = nlohmann::json::parse(Ask(line));
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << line;
  }
  // A refused line must not run a frame or move anything on the screen.
  EXPECT_EQ(game().Look(), before);
}

TEST_F(DriverTest, AFrameThatThrowsStoresNothingAndEndsTheRun) {
  Preferences& store = game().engine().device().preferences;
  store.Set("half a move", "made");
  // Even a flushed value must be gone after the crash, since the frame it belongs to never
  // finished. Otherwise half of a move could be saved.
  store.Flush();
  game().engine().LoadScene("Nowhere");

  EXPECT_THAT(Ask("step 1"), HasSubstr("Nowhere"));
  // Once a frame has thrown, further steps are refused until a restart.
  EXPECT_THAT(Ask("step 1"), HasSubstr("crashed"));
  EXPECT_EQ(Ask("restart"), R"({"ok":true})");
  EXPECT_EQ(game().engine().device().preferences.Find("half a move"), nullptr);
}

TEST_F(DriverTest, TheClockGoesOnAcrossRestartsAndDrivers) {
  const auto now = [] { return Engine::Instance().device().clock.UnixSeconds(); };
  std::int64_t start = 0;
  {
    drive::Driver first(folder.Path());
    start = now();
    first.MoveClock(86400);
    first.Restart();
    first.StepSeconds(2);
  }
  // The first driver has ended with its block, so this one opens the same folder and has to find
  // the clock there: one day and two seconds on, 86400 + 2.
  game();
  EXPECT_EQ(now(), start + 86402);
}

TEST(DriverProgram, TheSameSeedAndCommandsGiveTheSameAnswersAndPicture) {
  const auto run = [] {
    const TemporaryFolder folder;
    const platform::LocalFiles files(folder.Path());
    const std::string script = "step 300\nlook\nback\nrestart\nstep 300\ntap 640 360\nstep 90\nlook\nshot last.png\n";
    // Running inside the folder with relative paths keeps its random name out of the answers,
    // which would otherwise differ between the runs.
    ChildProcess driver({"sh", "-c", R"(cd "$1" && printf %s "$2" | "$3" --data-dir . --seed 7 --size 640x360)", "sh",
                         folder.Path(), script, files.ApplicationFolder() / "tolvaret-drive"});
    const std::string answers = driver.ReadAll();
    EXPECT_EQ(driver.Wait(), 0);
    return std::pair(answers, files.Read(folder.Path() / "last.png"));
  };
  const auto first = run(), second = run();
  EXPECT_THAT(first.first, testing::Not(HasSubstr(R"("ok":false)")));
  EXPECT_EQ(first.first, second.first);
  // The picture has to exist as well, because two missing ones would also compare equal.
  EXPECT_TRUE(first.second && first.second == second.second);
}

}  // namespace
}  // namespace tolvaret
