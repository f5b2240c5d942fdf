/*
 * Keeps score boards in memory and in one JSON file, whose existence also marks the player as
 * signed in. The constructor loads it, each score submitted after signing in rewrites it, and the
 * leaderboard view is filled from memory.
 */
#include "platform/local_game_services.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/scene.h"
#include "platform/json_file.h"

namespace tolvaret::platform {

// The field names become the JSON keys, and reading a board that lacks one throws. These must
// stand in the namespace of the types for the library to find them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGameServices::Score, value, ticks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalGameServices::Board, latest, best)

namespace {

constexpr std::size_t kBestScoresKept = 5;
constexpr float kEmptyRowOpacity = 0.35f;

/// Such as "3 Mar 2031".
std::string DateText(std::int64_t ticks) {
  using namespace std::chrono;
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Ticks count from 1 January of the year 1, so one day's worth gives "2 Jan 1".
  const year_month_day date(sys_days(year(1) / 1 / 1) + floor<days>(seconds(ticks / Clock::kTicksPerSecond)));
  return std::to_string(static_cast<unsigned>(date.day())) + " " + kMonths.at(static_cast<unsigned>(date.month()) - 1) +
         " " + std::to_string(static_cast<int>(date.year()));
}

void Fill(const Node& view, const std::string& name, const LocalGameServices::Board& board) {
  view.Find("board")->text().Set(name);
  view.Find("latest")->text().Set(std::to_string(board.latest));
  const std::vector<NodeRef> rows = view.FindAll("row");
  for (std::size_t place = 0; place < rows.size(); ++place) {
    if (place < board.best.size()) {
      rows[place]->Find("date")->text().Set(DateText(board.best[place].ticks));
      rows[place]->Find("score")->text().Set(std::to_string(board.best[place].value));
    } else {
      // With three scores and five rows, the last two keep the layout's text and fade.
      rows[place]->SetGroupTint(kWhite.WithAlpha(kEmptyRowOpacity));
    }
  }
}

}  // namespace

// _File() already uses _files here, so that member must stay declared before _signedIn.
LocalGameServices::LocalGameServices(Files& files, const Clock& clock)
    : _files(files), _clock(clock), _signedIn(files.Exists(_File())) {
  try {
    ReadJsonFile(_files, _File()).get_to(_boards);
  } catch (const nlohmann::json::exception& error) {
    Log(_File().string() + " is damaged: " + error.what());
  }
}

bool LocalGameServices::_Save() { return WriteJsonFile(_files, _File(), _boards); }

void LocalGameServices::SignIn(std::function<void(bool success)> done) {
  // The first sign-in writes the file, and that is what the next run looks for. If writing fails,
  // the player stays signed out and may try again.
  _signedIn = _signedIn || _Save();
  done(_signedIn);
}

void LocalGameServices::SubmitScore(std::string_view leaderboard, std::int32_t score) {
  if (!_signedIn) return;
  Board& board = _boards[std::string(leaderboard)];
  board.latest = score;
  // Finds the first score that is not higher. With 90, 70, 50 kept, 80 goes in before 70, 40 goes
  // to the end, and a second 70 is left out, so the earlier date stays.
  const auto place = std::ranges::find_if(board.best, [&](const Score& other) { return other.value <= score; });
  if (place == board.best.end() || place->value != score) board.best.insert(place, {score, _clock.LocalTicks()});
  if (board.best.size() > kBestScoresKept) board.best.resize(kBestScoresKept);
  // Saved even if the score fell off the list, because the latest one has changed.
  _Save();
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard) {
  if (_view && _view->IsOpen()) return;
  const std::string name(leaderboard);
  const NodeRef view = Engine::Instance().Persistent()->Instantiate("leaderboard-view");
  // An unknown name gets an empty board here, so the view shows 0 and faded rows.
  Fill(*view, name, _boards[name]);
  _view = view->Add<Overlay>();
}

}  // namespace tolvaret::platform
