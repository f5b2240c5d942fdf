/*
 * Follows the ways from the menu into a match: a new one by mode and player count, the tutorial, a
 * saved one resumed or given up, and the detour over free gold. Saved matches are made by starting
 * a real one and restarting the game in the middle of it. The tests then check the scene, the
 * seats, the gold and the reason the store gives when a saved match ends. Gold is set before a
 * mode is tapped, because the balance decides which popup opens.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "game/menu_test.h"
#include "match/score.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using enum VeltoGameType;
using SaveEnd = VeltoDataManager::SaveEnd;

class MatchEntryTest : public MenuTest {
 protected:
  // Needs enough gold and no saved match in this mode, or another popup opens in place of the
  // player counts.
  void StartMatch(VeltoGameType mode, int players) {
    Choose(ModeButton(mode));
    Data().SetGuideText(false);
    Press("players." + std::to_string(players));
    UntilScene("play");
  }

  /// Kills the game on the human's first turn of a new match, and answers the points of the hand.
  int SaveMatch(VeltoGameType mode) {
    StartMatch(mode, 2);
    game().Until("pile");
    // Read before the restart, while the hand is still on the table.
    const int points = VeltoScore::GetPoint(Player);
    RestartToMenu();
    return points;
  }

  // The human is not counted, so a table for five gives 4.
  static int SeatedBots() {
    return static_cast<int>(std::ranges::count_if(kBotSeats, [](Seat bot) { return Data().CheckActive(bot); }));
  }

  /// What the store tells from now until the next restart of the saved matches that end.
  const std::vector<std::pair<VeltoGameType, SaveEnd>>& HearEnds() {
    // The returned reference stays the same and fills up as matches end; clearing it here keeps
    // the ends of an earlier round out.
    _ends.told.clear();
    Data().OnSavedMatchEnded.Subscribe(_ends,
                                       [this](VeltoGameType mode, SaveEnd why) { _ends.told.emplace_back(mode, why); });
    return _ends.told;
  }

 private:
  struct Ends : Tracked {
    std::vector<std::pair<VeltoGameType, SaveEnd>> told;
  } _ends;
};

TEST_F(MatchEntryTest, ANewPlayerHasOnlyTheClassicModeAndIsLedIntoTheTutorialEvenWithoutGold) {
  // The first call starts the game, which has to be running before its data can be changed.
  game();
  Data().SetGoldUser(Player, 0);
  ReachMenu();
  for (const VeltoGameType mode : kModes) EXPECT_EQ(game().CanTap(ModeButton(mode)), mode == NORMAL);
  EXPECT_THAT(Texts(), Contains("Win a Classic match"));

  Press("mode.NORMAL");
  // The short limit shows that no player count is asked for on the way.
  UntilScene("play", 0.1);
  EXPECT_EQ(SeatedBots(), 1);
}

// The mode changes with the count, so several modes are covered as well.
TEST_F(MatchEntryTest, EachCountButtonSeatsThatManyPlayersAndTheHumanOpens) {
  OpenMenu();
  for (int players = 2; players <= kSeatCount; ++players) {
    const VeltoGameType mode = kModes.at(players % kModeCount);
    Data().SetLastWin(BotTwo);
    // When a mode comes round again, the match left by the earlier restart would be offered
    // instead of the counts. The last winner is set to a bot so that the reset to the human can be
    // seen.
    Data().SetPlaying(false, mode);
    StartMatch(mode, players);
    EXPECT_EQ(PlayingMode(), mode);
    EXPECT_EQ(Data().GetQuantityPlayerIntable(), players);
    EXPECT_EQ(SeatedBots(), players - 1);
    EXPECT_EQ(Data().GetLastWin(), Player);
    RestartToMenu();
  }
}

// The dark side and the seed have to outlast a match in another mode; a new Morva match then sets
// the light side and draws another seed.
TEST_F(MatchEntryTest, OnlyAMorvaTableTouchesTheMorvaSideAndSeed) {
  constexpr int kSeed = 4711;
  OpenMenu();
  Data().SetSideCardPlaying(VeltoMorvaSide::DarkSide);
  Data().SetSeedDeckPlaying(kSeed);

  SaveMatch(GORRIN);
  EXPECT_EQ(Data().GetSideCardPlaying(), VeltoMorvaSide::DarkSide);
  EXPECT_EQ(Data().GetSeedDeckPlaying(), kSeed);

  StartMatch(MORVA, 2);
  EXPECT_EQ(Data().GetSideCardPlaying(), VeltoMorvaSide::LightSide);
  EXPECT_NE(Data().GetSeedDeckPlaying(), kSeed);
}

// Ten gold open the player counts and nine do not. The free gold adds 10 to make 19, and the
// counts for the chosen mode follow without another tap on it.
TEST_F(MatchEntryTest, NineGoldIsTooLittleAndTheFreeGoldLeadsStraightOn) {
  OpenMenu(10);
  Choose("mode.MORVA");
  Choose("players.close");

  Data().SetGoldUser(Player, 9);
  Choose("mode.MORVA");
  EXPECT_FALSE(game().CanTap("players.2"));
  Choose("lowgold.free");
  EXPECT_EQ(Gold(), 19U);
  EXPECT_THAT(Texts(), Contains("19"));
  EXPECT_TRUE(game().CanTap("players.2"));
  EXPECT_EQ(MainMode(), MORVA);
}

TEST_F(MatchEntryTest, ASavedMatchIsOfferedWhateverTheBalanceAndGoesOnForFree) {
  OpenMenu();
  SaveMatch(NORMAL);
  // Copied, as the save may change once the match goes on. The cards are compared in any order.
  const std::vector<int> hand = Data().GetGameSave(Player).CardInHand;
  Data().SetGoldUser(Player, 3);
  Data().SetTimePlayed(120);

  Choose("mode.NORMAL");
  Press("resume.continue");
  game().Until("pile");
  EXPECT_THAT(Data().GetGameSave(Player).CardInHand, testing::UnorderedElementsAreArray(hand));
  EXPECT_EQ(Gold(), 3U);
  EXPECT_EQ(Data().GetTimePlayed(), 0);
}

// The price is the points of the saved hand. What is left decides the next popup: 10 is enough to
// play and 9 is not. With one gold less than the price the balance stops at 0.
TEST_F(MatchEntryTest, GivingUpASavedMatchCostsThePointsOfItsHandOnce) {
  struct Case {
    VeltoGameType mode;
    int spare;  // gold beyond the price
    std::uint64_t left;
    const char* next;
  };
  OpenMenu();
  for (const Case& test : {Case{NORMAL, 10, 10, "players.2"}, Case{MORVA, 9, 9, "lowgold.free"},
                           Case{GORRIN, -1, 0, "lowgold.free"}, Case{TUVESH, 500, 500, "players.2"}}) {
    SCOPED_TRACE(kModeNames[test.mode]);
    Data().SetGoldUser(Player, 200);
    const int price = SaveMatch(test.mode);
    Data().SetGoldUser(Player, price + test.spare);
    // Subscribed after SaveMatch, because its restart would end the subscription.
    const auto& told = HearEnds();

    Choose(ModeButton(test.mode));
    EXPECT_THAT(Texts(), Contains("If you play new game\nyou will lost " + std::to_string(price) + " GOLD"));
    Choose("resume.new");
    EXPECT_TRUE(game().CanTap(test.next));
    EXPECT_THAT(told, ElementsAre(Pair(test.mode, SaveEnd::GivenUp)));

    // A second start must not charge again or bring the match back.
    RestartToMenu();
    EXPECT_EQ(Gold(), test.left);
    EXPECT_FALSE(Data().GetPlaying(test.mode));
  }
}

TEST_F(MatchEntryTest, TapsFasterThanTheMenuCanCloseStartOneMatch) {
  OpenMenu();
  const auto pixelOf = [&](std::string_view control) {
    return game().engine().viewport().ToPixel(game().engine().Display().Locate(control).value());
  };
  // Taken while the tile is still uncovered, before the popup opens over it.
  const Vec2 otherTile = pixelOf(ModeButton(GORRIN));

  Press(ModeButton(TUVESH));
  // Within one frame: a count, the popup's close button, and another tile.
  for (const Vec2 pixel : {pixelOf("players.5"), pixelOf("players.close"), otherTile}) {
    game().engine().input().Post({InputEvent::Kind::PointerDown, pixel});
    game().engine().input().Post({InputEvent::Kind::PointerUp, pixel});
  }
  UntilScene("play");
  EXPECT_EQ(PlayingMode(), TUVESH);
  // The first tap, on a table for five, wins; the tile of the other mode must not change the
  // match.
  EXPECT_EQ(SeatedBots(), 4);
}

TEST_F(MatchEntryTest, ASavedMatchThatCannotBeRightIsNotOfferedAndCostsNothing) {
  OpenMenu();
  // Marks a match as being played without saving one, so the store finds it damaged and no price
  // is taken.
  Data().SetPlaying(true, NORMAL);
  const auto& told = HearEnds();
  Choose("mode.NORMAL");
  EXPECT_TRUE(game().CanTap("players.2"));
  EXPECT_EQ(Gold(), 200U);
  EXPECT_THAT(told, ElementsAre(Pair(NORMAL, SaveEnd::Damaged)));
}

}  // namespace
}  // namespace tolvaret
