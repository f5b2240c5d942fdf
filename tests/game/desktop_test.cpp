// The game in a real window, on an X server of the test's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "autoplay/auto_player.h"
#include "autoplay/referee.h"
#include "core/config.h"
#include "core/data_manager.h"
#include "core/game_bundles.h"
#include "core/io_manager.h"
#include "drive/driver.h"
#include "engine/scene.h"
#include "engine/widgets/input_field.h"
#include "match/game_play_manager.h"
#include "platform/font_library.h"
#include "platform/local_files.h"
#include "platform/main_loop.h"
#include "platform/sdl_renderer.h"
#include "platform/sqlite_preferences.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"
#include "support/x_server.h"

namespace tolvaret {
namespace {

using testing::HasSubstr;
using Command = std::vector<std::string>;

/// Waits for the box in which the game tells why it stopped, and presses Return in it until it is gone.
const Command kCloseTheBox{"timeout", "60", "sh", "-c", R"sh(
  box() { xwininfo -root -tree | awk '/"Tolvaret stopped"/ { print $1; exit }'; }
  until [ -n "$(box)" ]; do sleep 0.1; done
  while id=$(box) && [ -n "$id" ]; do xdotool key --window "$id" Return; sleep 0.2; done
)sh"};

// Gives each test a fresh data folder and an X server. Most tests start the built program as a
// child process and judge it by its output, its exit code and what it leaves in the folder.
class DesktopTest : public testing::Test {
 protected:
  // SDL has no audio driver of this name, so opening sound fails on any machine. Child processes
  // inherit the setting.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "none-such", 1); }

  static Command Game(const std::filesystem::path& dataFolder, const std::string& size = "640x360") {
    // The program is taken from the folder of the test's own binary, so both have to be built into
    // the same place.
    return {platform::LocalFiles("").ApplicationFolder() / "tolvaret", "--data-dir", dataFolder, "--size", size};
  }

  /// The game says why on standard error, in its last line, and in a box that it waits on until the player closes it.
  /// Answers all that it wrote.
  static std::string ExpectRefusal(const Command& command, const std::string& reason, bool inABox = true) {
    ChildProcess game(command);
    if (inABox) {
      // The box has to be closed before the output is read to its end, because the game waits on
      // it and would not exit.
      EXPECT_EQ(ChildProcess(kCloseTheBox).Wait(), 0) << "no box for " << reason;
    }
    const std::string output = game.ReadAll();
    // Picks out the last line. Starting at size - 2 steps over the final line break: in "a\nb\n"
    // the search begins at b, finds the break at 1 and leaves "b\n". With a single line nothing is
    // found, and npos + 1 wraps to 0, the whole output.
    EXPECT_THAT(output.substr(output.rfind('\n', output.size() - 2) + 1), HasSubstr(reason)) << output;
    EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
    return output;
  }
  static void ExpectOneLineRefusal(const Command& command, const std::string& reason, bool inABox = true) {
    // A single line break means that nothing was written besides the reason itself.
    EXPECT_EQ(std::ranges::count(ExpectRefusal(command, reason, inABox), '\n'), 1);
  }

  TemporaryFolder folder;

 private:
  XServer _server;
};

TEST_F(DesktopTest, RunsWithoutSoundKeepsASecondCopyOutAndClosesCleanly) {
  ChildProcess game(Game(folder.Path()));
  // Waits until the first copy shows its window. Without this the second copy might get hold of
  // the folder first, and the wrong one would be refused.
  ASSERT_EQ(ChildProcess(Command{"timeout", "60", "xdotool", "search", "--sync", "--name", "Tolvaret"}).Wait(), 0);
  ExpectOneLineRefusal(Game(folder.Path()), "in use by another running copy");
  EXPECT_EQ(game.Stop(SIGTERM), EXIT_SUCCESS);
  EXPECT_THAT(game.ReadAll(), HasSubstr("without sound"));
}

TEST_F(DesktopTest, RefusesToStartInOneLineAndChangesNothing) {
  ExpectOneLineRefusal(Game(folder.Path(), "12by7"), "WIDTHxHEIGHT");
  // /dev/null is no folder, so nothing can be made beneath it, whoever runs the test.
  ExpectOneLineRefusal(Game("/dev/null/data"), "cannot be made");
  // Root may write to /usr, so this refusal can be expected only of other users.
  if (geteuid() != 0) ExpectOneLineRefusal(Game("/usr"), "cannot be written");
  unsetenv("DISPLAY");
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);  // where no Wayland server listens either
  // With neither X nor Wayland to reach there can be no box, so only standard error is checked.
  ExpectOneLineRefusal(Game(folder.Path()), "no display", false);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(DesktopTest, ABundleThatCannotBeUsedIsNamed) {
  namespace fs = std::filesystem;
  const fs::path built = platform::LocalFiles("").ApplicationFolder();
  const struct {
    std::string file;
    const char* content;  // of a damaged one; a missing one has none
    std::string reason;
  } cases[]{
      {"loading.zip", nullptr, "loading.zip cannot be read"},
      {GameBundles::FileName("gameplay"), nullptr, "\"gameplay\""},
      {GameBundles::FileName("mainmenu"), "PK\3\4 and then nothing", "\"mainmenu\""},
  };
  for (const auto& row : cases) {
    // The game looks for its files beside the program.
    const TemporaryFolder installed;
    // The program is copied while the bundles are only linked, which makes the temporary folder
    // the one it is run from without copying all its data.
    fs::copy_file(built / "tolvaret", installed.Path() / "tolvaret");
    fs::create_directory(installed.Path() / "StreamingAssets");
    for (const fs::directory_entry& file : fs::directory_iterator(built / "StreamingAssets")) {
      // The file under test is left out rather than linked. Writing the damaged content through a
      // link would overwrite the built bundle itself.
      if (file.path().filename() != row.file) {
        fs::create_symlink(file.path(), installed.Path() / "StreamingAssets" / file.path().filename());
      }
    }
    if (row.content) std::ofstream(installed.Path() / "StreamingAssets" / row.file) << row.content;
    ExpectRefusal({installed.Path() / "tolvaret", "--data-dir", folder.Path(), "--size", "640x360"}, row.reason);
  }
}

/// A saved classic match in which the human has just moved, and the way to it from the start of the game.
struct WaitingMatch {
  // Plays without a window until the human has just moved, then restarts and walks through the
  // menus to learn where to click. The driver ends with the constructor and lets go of the data
  // folder, which the windowed game could not open otherwise.
  explicit WaitingMatch(const std::filesystem::path& folder) {
    drive::Driver game(folder, {.seed = 1, .viewport = {{640, 360}}});
    Data().SetGuide(false);
    Data().SetStepTutorial(-1);
    drive::AutoPlayer player(game, 1);
    player.EnterMatch(VeltoGameType::NORMAL, kSeatCount);
    while (Match().Phase() != TurnPhase::Moved || VeltoRoundManager::GetPlayerTurn() != Player) player.Act();
    table = drive::ViewTable();
    // Worked out while the match is in play, so that the stored entry can later be looked up from
    // outside the game.
    turnKey = IOManager::Instance().ParseKey(keys::KEY_VELTO_LAST_TURN);

    game.Restart();
    for (const char* control : {"gift.close", "mode.NORMAL", "resume.continue"}) {
      game.Until(control);
      game.StepSeconds(1);
      // Positions are in pixels of the 640x360 viewport set above, so they fit only a window of
      // the default size in Game.
      const glm::ivec2 pixel = game.engine().viewport().ToPixel(game.engine().Display().Locate(control).value());
      clicks += " mousemove --window %1 " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
      clicks += " click 1 sleep 0.5";
      // The last control is located but not tapped, so the saved match stays where it is for the
      // real window to resume.
      if (control != std::string_view("resume.continue")) game.Tap(control);
    }
  }

  bool ABotHasPlayed(const std::filesystem::path& folder) const {
    const platform::SqlitePreferences store(folder);
    const Preferences::Value* lastToPlay = store.Find(turnKey);
    // The store is read afresh from the folder on each call, because another process is writing
    // it. A missing entry counts as no bot having played.
    return lastToPlay && SeatNamed(std::get<std::string>(*lastToPlay)) != Player;
  }

  drive::TableView table;
  std::string turnKey;  // as it is stored
  std::string clicks;   // for xdotool
};

TEST_F(DesktopTest, AMatchSurvivesARealKill) {
  const WaitingMatch match(folder.Path());
  // The loop below takes a bot's move as proof that the match was resumed, which holds only if
  // none is recorded yet.
  ASSERT_FALSE(match.ABotHasPlayed(folder.Path()));

  ChildProcess window(Game(folder.Path()));
  // Clicks that come too early or too late do no harm, so they are repeated until the match is seen to go on.
  const Command click{"timeout", "60", "sh", "-c", "xdotool search --sync --name Tolvaret" + match.clicks};
  int roundsLeft = 100;
  do {
    ASSERT_EQ(ChildProcess(click).Wait(), 0);
    ASSERT_GT(--roundsLeft, 0) << "the match was never resumed";
  } while (!match.ABotHasPlayed(folder.Path()));
  // SIGKILL cannot be caught, so the game gets no chance to save on its way out. The negative
  // number says that the signal ended it.
  ASSERT_EQ(window.Stop(SIGKILL), -SIGKILL);

  drive::Driver game(folder.Path());
  drive::Referee referee(game);
  drive::AutoPlayer player(game, 2);
  // The two seats asked for here do not matter if the saved match is resumed, as the checks below
  // require.
  player.EnterMatch(VeltoGameType::NORMAL, 2);
  const drive::TableView resumed = drive::ViewTable();
  EXPECT_NE(resumed.top, match.table.top);
  // Cards drawn and cards in the human's hand may have been added to by the bots' moves, but none
  // from before the kill may be missing.
  EXPECT_THAT(resumed.drawn, testing::IsSupersetOf(match.table.drawn));
  EXPECT_THAT(resumed.hands[Player], testing::IsSupersetOf(match.table.hands[Player]));
  player.PlayToEnd();
  player.Settle();
  EXPECT_EQ(Data().GetGamePlayedCount(), 1);
}

/// Has xdotool do one thing after another, each once the game has shown the effect of the last.
class Puppeteer final : public Component {
 public:
  // A command for xdotool, appended to its window search so that %1 stands for the game's window,
  // and the sign in the game that it has worked.
  struct Act {
    std::string command;
    std::function<bool()> effect;
  };

  Puppeteer(Node& node, std::vector<Act> acts) : Component(node), _acts(std::move(acts)) {}
  void OnStart() override { Start(_Perform()); }

 private:
  // Runs as a routine inside the game, because the main loop holds the thread until Quit. Each act
  // is given 30 seconds' worth of frames; one that fails is reported and the next still runs, so
  // the loop ends in any case.
  Routine _Perform() {
    constexpr int kPatience = 30 * kFramesPerSecond;
    for (const Act& act : _acts) {
      const Command command = {"sh", "-c", "xdotool search --name Tolvaret " + act.command};
      ChildProcess tool(command);
      int frames = 0;
      // Waiting zero seconds hands control back for a frame. Waiting for the tool first would hold
      // up the very frames in which its effect shows.
      for (; frames < kPatience && !act.effect(); ++frames) co_await Seconds(0);
      EXPECT_LT(frames, kPatience) << act.command;
      EXPECT_EQ(tool.Wait(), 0) << act.command;
    }
    Engine::Instance().Quit();
  }

  std::vector<Act> _acts;
};

TEST_F(DesktopTest, TakesClicksKeysAResizeAndAPause) {
  std::ofstream(folder.Path() / "prefs.db") << "not a database, which brings up a banner to click on";
  const platform::Display display(platform::Display::Kind::Desktop);
  platform::Window window(display, {1280, 720});
  drive::Driver game(folder.Path());
  Engine& engine = game.engine();
  game.Until("warning.close");

  // The field lies 200 units below the middle. In the window of half size that is 100 pixels, and
  // 180 + 100 = 280 is where the act below clicks.
  const NodeRef field = engine.Persistent()->AddChild({.position = {0, -200}, .size = {300, 80}});
  field->AddChild({.name = "text"})->Add<Text>("", TextStyle{});
  const InputField& input = field->Add<InputField>(20);
  std::vector<std::int64_t> pauseFrames;
  // Raised once on pausing and once on resuming, so the list gets two frame numbers, which are
  // equal if no frame ran between them.
  engine.OnPause.Subscribe(*field, [&](bool) { pauseFrames.push_back(engine.FrameCount()); });
  SDL_StartTextInput();

  // The order matters: the click positions hold only after the resize, and keys reach the field
  // only after the click on it. Typing A, n, x, BackSpace, n gives "Anx", then "An", then "Ann".
  field->Add<Puppeteer>(std::vector<Puppeteer::Act>{
      {"windowsize 640 360 windowfocus", [&] { return engine.viewport().pixels == glm::ivec2(640, 360); }},
      {"mousemove --window %1 320 34 click 1", [&] { return !game.CanTap("warning.close"); }},
      {"mousemove --window %1 320 280 click 1 key A n x BackSpace n", [&] { return input.Value() == "Ann"; }},
      {"key Escape", [&] { return engine.input().BackKeyHeld(); }},
      {"windowunmap --sync sleep 1 windowmap", [&] { return pauseFrames.size() == 2; }},
  });
  platform::SdlRenderer renderer(window.Renderer(), dynamic_cast<platform::FontLibrary&>(engine.device().typesetter));
  platform::MainLoop(engine, window, renderer).Run();

  // Stops the test before the two entries are read if the window was not both hidden and shown.
  ASSERT_EQ(pauseFrames.size(), 2);
  EXPECT_EQ(pauseFrames[0], pauseFrames[1]) << "frames ran while the window was away";
}

}  // namespace
}  // namespace tolvaret
