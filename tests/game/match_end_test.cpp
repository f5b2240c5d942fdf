// The places and the records of a finished match.
#include "game/match_test.h"
#include "match/player_manager.h"
#include "match/score.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using testing::ElementsAre;

class MatchEnd : public MatchTest {
 protected:
  /// Ends a match with these hands and an empty pile.
  const History& Finish(Situation situation) {
    // Sets a pile that is present but empty, which is not the same as leaving the pile of the
    // situation unset.
    situation.pile.emplace();
    Save(situation);
    // An empty hand alone would leave the seat out of the match; marking it active after the save
    // and before entering puts it at the table with no card.
    for (const Seat seat : wentOut) Data().SetActive(seat, true);
    player().EnterMatch(situation.mode, 2);
    player().Settle();
    return Data().GetListHistory().listHistory.at(0);
  }

  std::vector<Seat> wentOut;  // at the table without a card
};

// Seats 0 and 2 tie at 12 points (5+7 and 3+9), so the lower seat goes first; seat 4 has 20+2+8 =
// 30. In the second case BotThree, without a card, beats a hand worth 0 points. In the third the
// two nines put seat 1 before seat 4. Unused places hold -1.
TEST_F(MatchEnd, PlacesGoByEmptyHandThenPointsThenSeat) {
  struct Case {
    PerSeat<CardNames> hands;
    std::vector<Seat> wentOut;
    std::array<int, kSeatCount> ranking;
    std::array<int, kSeatCount> points;
  };
  const std::vector<Case> cases{
      {{CardNames{"red-5", "red-7"}, {}, {"blue-3", "blue-9"}, {}, {"red-skip", "red-2", "red-8"}},
       {},
       {0, 2, 4, -1, -1, -1},
       {12, 0, 12, 0, 30, 0}},
      {{CardNames{"red-0"}}, {BotThree}, {3, 0, -1, -1, -1, -1}, {}},
      {{CardNames{"wild"}, {"red-9"}, {"blue-skip"}, {"red-2"}, {"green-9"}, {"blue-1"}},
       {},
       {5, 3, 1, 4, 2, 0},
       {50, 9, 20, 2, 9, 1}},
  };
  for (const Case& c : cases) {
    wentOut = c.wentOut;
    const History& history = Finish({.hands = c.hands});
    EXPECT_EQ(history.Ranking, c.ranking);
    EXPECT_THAT(history.TotalCurrency, testing::ElementsAreArray(c.points));
    EXPECT_EQ(SeatIndex(Data().GetLastWin()), c.ranking[0]);
    EXPECT_EQ(Data().GetLastGameIsWin(), c.ranking[0] == 0);
    EXPECT_EQ(Data().GetStatistic().Statistics.at(0).Win, c.ranking[0] == 0 ? 1 : 0);
  }
  // The human comes first in just one of the three cases.
  EXPECT_EQ(Data().GetCountWinRating(), 1);
}

// The fewest points win, so red-2 beats the bot's blue-5 and red-9 loses to it.
TEST_F(MatchEnd, OnlyAWinUnlocksTheNextMode) {
  struct Case {
    VeltoGameType mode;
    std::string card;
    std::vector<VeltoGameType> unlocked;
  };
  for (const Case& c : {Case{NORMAL, "red-2", {NORMAL, MORVA}}, Case{MORVA, "red-2", {NORMAL, GORRIN}},
                        Case{GORRIN, "red-2", {NORMAL, TUVESH}}, Case{GORRIN, "red-9", {NORMAL}}}) {
    Stage({.mode = c.mode, .hands = {CardNames{c.card}, {"blue-5"}}, .pile = CardNames()});
    // Locked after the match is set up and before it ends, so a mode found open afterwards was
    // opened by the result. NORMAL is left alone and is in each list.
    for (const VeltoGameType mode : {MORVA, GORRIN, TUVESH}) Data().SetRulesUnlock(mode, false);
    player().Settle();
    std::vector<VeltoGameType> unlocked(kModes.begin(), kModes.end());
    std::erase_if(unlocked, [](VeltoGameType mode) { return !Data().GetRulesUnlock(mode); });
    EXPECT_EQ(unlocked, c.unlocked);
  }
}

// Losing with red-9 costs 9 gold: 19 leaves exactly 10, enough for another match, while 18 leaves
// 9 and leads to the menu.
TEST_F(MatchEnd, TenGoldAreNeededToPlayAgain) {
  for (const auto& [gold, scene] : {std::pair{19, "play"}, std::pair{18, "menu"}}) {
    SkipIntroductions();
    Data().SetGoldUser(Player, gold);
    Finish({.hands = {CardNames{"red-9"}, {"blue-5"}}});
    game().Tap("result.again");
    EXPECT_EQ(game().Scene(), scene);
  }
}

// BotTwo has one card, so just the empty seat of BotOne can count as a smaller hand. That seat has
// no last card either, and it must not be taken for a player who has run out.
TEST_F(MatchEnd, AnEmptySeatCountsAsTheShortestHandButEndsNoMatch) {
  Stage({.hands = {CardNames{"red-2", "red-3"}, {}, {"blue-4"}}});
  EXPECT_TRUE(Hands().CheckQuantityCardSmaller(1));
  EXPECT_TRUE(Hands().HaveSizeSmallerThan(BotTwo));
  EXPECT_EQ(Hands().GetLastCard(Player), Hands().GetCard(Player, 1));
  EXPECT_EQ(Hands().GetLastCard(BotOne), std::nullopt);
  EXPECT_FALSE(Hands().CheckOutOfCard(false));
}

// Both skips are worth 20, and yellow comes before blue. A wild adds to no colour and green-0 adds
// nothing, so BotOne gets RED, the first colour; on the dark side a lone wild gives PINK.
TEST_F(MatchEnd, TheRichestColourIsTheEarlierAmongEquals) {
  using enum VeltoColorType;
  const auto richest = [](Seat seat) { return VeltoScore::GetPointCardColorHighest(Hands().GetListCardUser(seat)); };
  Stage({.hands = {CardNames{"blue-skip", "yellow-skip", "red-9"}, {"wild", "green-0"}, {"red-1", "green-2"}}});
  EXPECT_THAT((std::array{richest(Player), richest(BotOne), richest(BotTwo)}), ElementsAre(YELLOW, RED, GREEN));
  Stage({.mode = MORVA,
         .side = VeltoMorvaSide::DarkSide,
         .top = "teal-1",
         .hands = {CardNames{"dark-wild"}, {"purple-3", "orange-2"}}});
  EXPECT_THAT((std::array{richest(Player), richest(BotOne)}), ElementsAre(PINK, PURPLE));
}

}  // namespace
}  // namespace tolvaret
