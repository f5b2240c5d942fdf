// The history and the statistics, as shown from stored records.
#include "engine/scene.h"
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A seat's end of a match.
struct Place {
  Seat seat;
  // What the seat's hand cost it. The winner's own points do not count towards its gain.
  int points = 0;
  std::vector<int> cards{};
};

class RecordsTest : public MenuTest {
 protected:
  // The menu is open before a test stores its records, so the tests that store some restart the
  // game before they look at them.
  RecordsTest() { OpenMenu(); }

  /// The winner comes first. The human is called Ann, a bot after its seat.
  static void StoreMatch(VeltoGameType mode, const std::vector<Place>& places) {
    History match{.Rule = mode};
    // Places beyond the seats given must read as nobody, or the match would seem to have more
    // players.
    match.Ranking.fill(History::kNobody);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Seat seat = places[i].seat;
      match.Ranking[i] = SeatIndex(seat);
      match.Name[seat] = seat == Player ? "Ann" : kSeatNames[seat];
      match.TotalCurrency[seat] = places[i].points;
      match.ListIndexCard[seat].lIndex = places[i].cards;
    }
    Data().InsertListHistory(match);
    Data().SetLastWin(places.front().seat);  // saves the history with it
  }

  /// For each of the rows that shows, the texts of those fields, divided by bars.
  std::vector<std::string> Rows(const std::vector<NodeRef>& rows, const std::vector<std::string>& fields) {
    std::vector<std::string> lines;
    for (const NodeRef& row : rows) {
      // The popups keep rows that are not in use as hidden nodes. Skipping them makes a closed
      // popup or an unused place come out as an empty list.
      if (!row->Visible()) continue;
      std::string& line = lines.emplace_back();
      for (const std::string& field : fields) line += (line.empty() ? "" : "|") + row->Find(field)->text().Value();
    }
    return lines;
  }
  auto Matches() { return Rows(At("history-popup")->FindAll("match"), {"mode", "name", "outcome", "gold"}); }
  auto Places() { return Rows(At("history-popup")->FindAll("place"), {"name", "gold"}); }
  auto Sums() {
    const NodeRef board = At("statistics-popup");
    return Rows({board->Find("day"), board->Find("week"), board->Find("month")},
                {"wins/count", "losses/count", "matches"});
  }

  /// The pictures that show in a place's row, badges included.
  std::vector<std::string> Cards(int place) {
    std::vector<std::string> pictures;
    for (const auto& card : At("history-popup/place" + std::to_string(place) + "/cards")->Children()) {
      // A card's first child is its badge. Each is listed only if it shows, so a card without a
      // badge gives one name and a card with one gives two, the card first.
      for (const Node* part : {card.get(), card->Child(0).Get()}) {
        if (part->Visible()) pictures.push_back(part->image().GetPicture()->name);
      }
    }
    return pictures;
  }
};

TEST_F(RecordsTest, ANewPlayerHasNone) {
  ChooseFromDropDown("menu.history");
  EXPECT_THAT(Matches(), IsEmpty());
  EXPECT_THAT(Texts(), Contains("No matches yet"));
  Choose("history.close");

  ChooseFromDropDown("menu.statistics");
  EXPECT_THAT(Sums(), ElementsAre("0|0|0", "0|0|0", "0|0|0"));
  Back();
  EXPECT_THAT(Sums(), IsEmpty());
}

TEST_F(RecordsTest, HistoryListsTheNewestFiveWithWhatWasWonOrPaid) {
  // The oldest of six matches, which must drop off the list of five. Its 999 would stand out if it
  // did not.
  StoreMatch(VeltoGameType::NORMAL, {{Player}, {BotOne, 999}});
  StoreMatch(VeltoGameType::NORMAL, {{Player}, {BotTwo, 20}, {BotFive, 5}});
  StoreMatch(VeltoGameType::MORVA, {{BotOne}, {Player, 12}});
  StoreMatch(VeltoGameType::GORRIN, {{Player, 3}, {BotOne, 40}});  // won with cards in hand, on an empty pile
  StoreMatch(VeltoGameType::TUVESH, {{BotThree}, {BotOne, 7}, {Player, 9}});
  StoreMatch(VeltoGameType::NORMAL, {{BotOne}, {Player, 0}});
  RestartToMenu();

  ChooseFromDropDown("menu.history");
  // The newest comes first. A loser's line shows the human's own points, as in -9, and a winner's
  // the sum of the others: 20 + 5 gives +25. For GORRIN it is +40, since the winner's own 3 are
  // left out. A loss of 0 is written +0.
  EXPECT_THAT(Matches(), ElementsAre("SARVENDI CLASSIC|Ann|Lost|+0 GOLD", "SARVENDI TUVESH|Ann|Lost|-9 GOLD",
                                     "SARVENDI GORRIN|Ann|Won|+40 GOLD", "SARVENDI MORVA|Ann|Lost|-12 GOLD",
                                     "SARVENDI CLASSIC|Ann|Won|+25 GOLD"));
}

TEST_F(RecordsTest, DetailsKeepNothingOfTheMatchSeenBefore) {
  // The older match has two places and the newer one three, with other cards. Going from the newer
  // to the older would therefore reveal a row or a card left standing.
  StoreMatch(VeltoGameType::GORRIN, {{Player}, {BotOne, 50, {111}}});
  StoreMatch(VeltoGameType::MORVA, {{BotTwo}, {Player, 21, {0, 18}}, {BotFour, 2, {2}}});
  Data().SetSideCardPlaying(VeltoMorvaSide::DarkSide);  // on which Morva's number cards wear a badge
  RestartToMenu();

  ChooseFromDropDown("menu.history");
  Choose("history.details.0");
  EXPECT_THAT(Matches(), IsEmpty());
  // The winner gains what both others lose, 21 + 2 = 23.
  EXPECT_THAT(Places(), ElementsAre("BotTwo|+23 GOLD", "Ann (me)|-21 GOLD", "BotFour|-2 GOLD"));
  EXPECT_THAT(Cards(1), IsEmpty());
  EXPECT_THAT(Cards(2), ElementsAre("cards/red-1", "cards/badge-morva", "cards/red-draw-one"));

  Choose("history.back");
  Choose("history.details.1");
  EXPECT_THAT(Texts(), Contains("SARVENDI GORRIN"));
  // The third row is hidden again, and the second place shows its single card in place of Ann's
  // two.
  EXPECT_THAT(Places(), ElementsAre("Ann (me)|+50 GOLD", "BotOne|-50 GOLD"));
  EXPECT_THAT(Cards(2), ElementsAre("cards/wild-hit-fire"));

  Choose("history.close");
  ChooseFromDropDown("menu.history");
  EXPECT_EQ(Matches().size(), 2) << "it opens on the list";
}

TEST_F(RecordsTest, StatisticsSumEachWindowUpToTheFirstOlderRecord) {
  const std::int64_t now = game().engine().device().clock.LocalTicks();
  const auto match = [&](bool won, int hoursAgo) {
    // A negative age lies in the future, as after the clock was set back.
    return Statistic{won ? 1 : 0, won ? 0 : 1, now - Clock::kTicksPerSecond * 3600 * hoursAgo};
  };
  // Each window counts from the front and stops at the first record that is too old. The day takes
  // the records at -5 and 23 hours and stops at 25, so the one at 1 hour behind it is not counted.
  // The week takes five records and stops at 7 * 24 + 1. The month takes two more, seven in all,
  // and stops at 30 * 24 + 1.
  Data().SetStatistic({{match(true, -5), match(false, 23), match(true, 25), match(true, 1), match(false, 7 * 24 - 1),
                        match(true, 7 * 24 + 1), match(false, 30 * 24 - 1), match(true, 30 * 24 + 1)}});
  RestartToMenu();

  ChooseFromDropDown("menu.statistics");
  EXPECT_THAT(Sums(), ElementsAre("1|1|2", "3|2|5", "4|3|7"));
}

}  // namespace
}  // namespace tolvaret
