// Whole matches from the menu to the gold, by taps alone and under the referee's eyes.
#include <algorithm>
#include <tuple>

#include "game/match_test.h"
#include "match/dealcards.h"
#include "match/score.h"

namespace tolvaret {
namespace {

using testing::Combine;
using testing::Range;
using testing::ValuesIn;

PerSeat<std::uint64_t> Purses() {
  PerSeat<std::uint64_t> gold{};
  for (const Seat seat : kSeats) gold[seat] = Data().GetMoney(seat);
  return gold;
}

/// What the purses must hold once the match on the table is settled.
PerSeat<std::uint64_t> Settled(PerSeat<std::uint64_t> gold, Seat winner) {
  for (const Seat seat : kSeats) {
    if (seat == winner) continue;
    const std::uint64_t points = VeltoScore::GetPoint(seat);
    // The sums are unsigned, so a loser pays at most what it has. The winner still gets the full
    // points: a loser with 30 gold and 50 points ends at 0 while the winner gains 50.
    gold[seat] -= std::min(gold[seat], points);
    gold[winner] += points;
  }
  return gold;
}

class WholeMatch : public MatchTest, public testing::WithParamInterface<std::tuple<VeltoGameType, int>> {
 protected:
  void SetUp() override {
    std::tie(mode, players) = GetParam();
    // Gives each row its own repeatable game as long as there are fewer than ten players: mode 2
    // with 4 players gets seed 24.
    options.seed = 10 * static_cast<int>(mode) + players;
    // Otherwise the first match would be the tutorial, which is neither saved nor counted.
    SkipIntroductions();
    // Even numbers of players run with the alert and odd ones without, so the suite covers both
    // settings without doubling its rows.
    Data().SetAlertInGame(players % 2 == 0);
    player().EnterMatch(mode, players);
  }

  // Takes the purses from before this match but the number of matches since the start, because
  // history and statistics go on growing.
  void ExpectSettledOnce(const PerSeat<std::uint64_t>& before, int matches) {
    player().Settle();
    const Seat winner = Data().GetLastWin();
    EXPECT_EQ(Purses(), Settled(before, winner));
    EXPECT_EQ(VeltoScore::GetPoint(winner), VeltoScore::GetPointTop(1));
    EXPECT_FALSE(Data().GetPlaying());
    EXPECT_EQ(Data().GetGamePlayedCount(), matches);
    EXPECT_EQ(std::ssize(Data().GetStatistic().Statistics), matches);
  }

  VeltoGameType mode{};
  int players = 0;
};

TEST_P(WholeMatch, IsPlayedSettledAndPlayedAgain) {
  Data().AddMoney(Player, 1000);
  for (int match = 1; match <= 2; ++match) {
    const auto before = Purses();
    game().Step();
    // The winner of the last match opens the next, so the second round checks what the first one
    // left behind.
    EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), Data().GetLastWin());
    // Counts over all the seats, so it also fails if a seat outside the match was dealt seven
    // cards.
    EXPECT_EQ(std::ranges::count(kSeats, 7, [](Seat seat) { return HandSize(seat); }), players);
    player().PlayToEnd();
    ExpectSettledOnce(before, match);
    Press("result.again");
  }
  // Guards against a pass in which the referee saw next to nothing.
  EXPECT_GE(referee().Plays(), 10);
}

TEST_P(WholeMatch, SurvivesBeingKilledAgainAndAgain) {
  const auto before = Purses();
  Random dice(options.seed);
  // Before this point there is no saved match to come back to, and the loop below would end at
  // once.
  game().Until("the match to be saved", [] { return Data().GetPlaying(); });
  int kills = 0;
  while (Data().GetPlaying()) {
    KillAndResume();
    ++kills;
    // Worked out anew after every resume, from the frame count of the engine now running. The next
    // kill comes between one frame and twenty seconds later, and the seeded dice repeat the same
    // kills in each run.
    const std::int64_t nextKill = game().engine().FrameCount() + dice.Int(1, 20 * kFramesPerSecond);
    while (Data().GetPlaying() && game().engine().FrameCount() < nextKill) player().Act();
  }
  ExpectSettledOnce(before, 1);
  EXPECT_GE(kills, 3);
}

// The end of Range is exclusive, so the rows go from 2 players to kSeatCount. A row is named by
// mode and players, such as NORMAL2.
INSTANTIATE_TEST_SUITE_P(, WholeMatch, Combine(ValuesIn(kModes), Range(2, kSeatCount + 1)), [](const auto& row) {
  return std::string(kModeNames[std::get<0>(row.param)]) + std::to_string(std::get<1>(row.param));
});

using Tutorial = MatchTest;

TEST_F(Tutorial, IsPlayedWithFixedCardsAndRewardedButNotRecorded) {
  player().EnterMatch(VeltoGameType::NORMAL, 2);
  const std::uint64_t gold = Data().GetMoney(Player);
  UntilPhase(TurnPhase::HumanTurn);
  EXPECT_EQ(Top(), "yellow-2");
  EXPECT_EQ(HandSize(BotTwo), 7);
  EXPECT_FALSE(Data().GetPlaying());

  player().PlayToEnd();
  UntilScene("menu", 2);
  Press("tutorial.close");
  EXPECT_EQ(Data().GetMoney(Player), gold + 100);
  EXPECT_EQ(Data().GetGamePlayedCount(), 0);
  EXPECT_TRUE(Data().GetListHistory().listHistory.empty());
}

// The human draws from the fixed deck and the bot from the shuffled pile; the referee would see a card come twice.
TEST_F(Tutorial, TellsTheHumanWhatToDoNext) {
  // Lets a short time pass before looking, so each question also moves the game on by 0.3 s.
  const auto hinted = [&](std::string_view start) {
    game().StepSeconds(0.3);
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.starts_with(start); });
  };
  player().EnterMatch(VeltoGameType::NORMAL, 2);
  Press("guide.skip");
  EXPECT_FALSE(hinted("Your turn"));
  UntilPhase(TurnPhase::HumanTurn);
  EXPECT_TRUE(hinted("Your turn"));
  // It fits yellow-2 by its number. The first tap only picks the card and the second plays it,
  // which is why the hint changes in between.
  Press(ControlOf("blue-2"));
  EXPECT_TRUE(hinted("Now tap it again"));
  Press(ControlOf("blue-2"));
  EXPECT_FALSE(hinted("Now tap it again"));
}

TEST_F(Tutorial, EndsWhenBothSeatsHaveDrawnAllTheCards) {
  player().EnterMatch(VeltoGameType::NORMAL, 2);
  UntilPhase(TurnPhase::HumanTurn);
  // Leaves the pile nearly empty, so that the cards run out before either hand does.
  for (int i = 0; i < 70; ++i) Dealer().DrawCardAllPlayer(BotTwo);
  player().habits.drawsNeedlessly = player().habits.passesNeedlessly = 100;
  player().PlayToEnd();
  EXPECT_EQ(drive::ViewTable().pileLeft, 0);
}

}  // namespace
}  // namespace tolvaret
