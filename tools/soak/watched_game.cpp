/*
 * Ties a driven game to an automatic player, a referee and a ledger. On each frame the driver
 * calls back here: the frame is counted, referee and ledger check it, and then the owner's OnFrame
 * runs, which may throw to break off the play. The referee and the ledger outlive a restart of the
 * game, so what they knew before can be held against what the store brings back.
 */
#include "soak/watched_game.h"

#include <stdexcept>

#include "core/data_manager.h"
#include "drive/commands.h"
#include "match/game_play_manager.h"

namespace tolvaret::soak {

WatchedGame::WatchedGame(const std::filesystem::path& folder, const RunOptions& options, Tally& tally,
                         const std::function<void()>& prepare)
    : driver(folder, options), player(driver, ~options.seed), _tally(tally) {
  // The hooks are set further down, so the frame stepped here is neither counted nor checked.
  if (prepare) {
    prepare();
    driver.Step();  // commits it
    _ledger = Ledger();
  }
  // The end of a scene is checked as well, without counting as a frame.
  driver.OnSceneEnd = [this] { _Check(); };
  driver.OnFrame = [this] {
    ++_tally.frames;
    _Check();
    if (OnFrame) OnFrame();
  };
}

// The referee's counts reach the tally here, so until then the tally lacks this game's plays and
// resumes.
WatchedGame::~WatchedGame() {
  _tally.plays += _referee.Plays();
  _tally.resumes += _referee.Resumes();
}

void WatchedGame::Run(const std::function<void()>& script) {
  try {
    script();
  } catch (const std::exception& error) {
    throw std::runtime_error(error.what() + _Situation());
  }
}

void WatchedGame::Kill() {
  ++_tally.kills;
  driver.Restart();
  _ledger.CheckRestart();
}

void WatchedGame::KillAndForget() {
  ++_tally.kills;
  driver.Restart();
  _referee.ForgetSavedMatches();
  // Kill keeps its books and checks them after the restart; here they could not agree with the
  // damaged values, so new ones are begun.
  _ledger = Ledger(Ledger::Saves::Doubtful);
}

// Takes the place of a restart: this game was started on a copy of the store, and the other game's
// ledger is checked against it as in Kill.
void WatchedGame::Remember(const Memory& memory) {
  _referee.Remember(memory.referee);
  _ledger = memory.ledger;
  _ledger.CheckRestart();
}

void WatchedGame::_Check() {
  _referee.CheckFrame();
  if (_ledger.CheckFrame()) _tally.CountMatch();
}

std::string WatchedGame::_Situation() {
  std::string text = "\n  after " + std::to_string(_tally.frames) + " frames and " + std::to_string(_tally.kills) +
                     " kills\n  " + drive::Answer(driver, "look");
  // The match is asked for its phase only while there is an engine and the table is on screen.
  if (!Engine::Exists() || driver.Scene() != "play") return text;
  return text + "\n  phase " + std::to_string(static_cast<int>(Match().Phase())) + ' ' + drive::Answer(driver, "table");
}

void SkipApprenticeship() {
  Data().SetGuide(false);
  Data().SetStepTutorial(-1);
  for (const VeltoGameType mode : kModes) Data().SetRulesUnlock(mode, true);
}

}  // namespace tolvaret::soak
