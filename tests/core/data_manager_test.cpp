/*
 * Exercises the player data behind Data() and the text it leaves in the key-value store. Tests
 * choose a mode, change values through setters, then compare the flushed preference letter by
 * letter or call Start() again and read the values back. Because most state is kept apart by mode,
 * ChooseMode has to come before the calls whose result depends on it. The colour manager and the
 * mode manager are tested here as well, since they share the same store.
 */
#include <set>

#include "core/core_fixture.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using testing::ElementsAre;

class DataStore : public CoreTest {
 protected:
  // Each test body begins with a started core, so a further Start() stands for the next launch on
  // the same stored preferences.
  DataStore() { Start(); }

  // The result follows the order of kBotSeats, so the same bots always give an equal vector and
  // can be compared or collected in a set.
  static std::vector<Seat> SeatedBots() {
    std::vector<Seat> bots;
    std::ranges::copy_if(kBotSeats, std::back_inserter(bots), [](Seat bot) { return Data().CheckActive(bot); });
    return bots;
  }
  // Duplicates collapse in the set: its size equals the number of seats only if no two seats share
  // an avatar.
  static std::set<int> Avatars() {
    std::set<int> avatars;
    for (const Seat seat : kSeats) avatars.insert(Data().GetAvatarUser(seat));
    return avatars;
  }
};

TEST_F(DataStore, TheHumanHasOneWalletAndABotOneInEachMode) {
  ChooseMode(MORVA);
  Data().AddMoney(Player, 10);
  Data().AddMoney(BotOne, 5);
  Data().SetUserName(Player, "Zoë \"Z\"");
  // Quotes in the name are escaped in the JSON while the ë stays as it is. The gold is the initial
  // 200 plus 10.
  EXPECT_EQ(Flushed("KEY_VELTO_USER"), Value(R"({"IndexAvatar":0,"Name":"Zoë \"Z\"","Gold":210})"));

  Start();
  for (const VeltoGameType mode : kModes) {
    ChooseMode(mode);
    EXPECT_EQ(Data().GetMoney(Player), 210);
    // BotOne received its 5 in MORVA only, so every other mode still shows the initial 200.
    EXPECT_EQ(Data().GetMoney(BotOne), mode == MORVA ? 205 : 200);
  }
}

// Before sign-in 200 falls to 51 without a score being sent. Afterwards 51 - 50 gives 1, then 1 -
// 2 stops at 0, and 3,000,000,000 is sent as its low 32 bits, -1,294,967,296. The bot's gold sends
// nothing.
TEST_F(DataStore, GoldStopsAtBothEndsAndGoesToTheLeaderboardIn32Bits) {
  Data().SubGoldUser(Player, 149);
  services.signedIn = true;
  Data().SubGoldUser(Player, 50);
  Data().SubGoldUser(Player, 2);
  Data().AddGoldUser(Player, 3'000'000'000);
  Data().AddGoldUser(BotOne, 1);
  EXPECT_THAT(services.scores, ElementsAre(1, 0, -1'294'967'296));

  // The wallet already holds 3,000,000,000, so a plain addition would wrap round; the sum has to
  // stay at the maximum, and the reload shows that all 64 bits are stored.
  Data().AddGoldUser(Player, UINT64_MAX);
  Start();
  EXPECT_EQ(Data().GetGoldUser(Player), UINT64_MAX);
}

TEST_F(DataStore, ANewTableSeatsAsManyBotsAsAskedFor) {
  ChooseMode(GORRIN);
  std::set<std::vector<Seat>> tablesOfThree;
  for (int round = 0; round < 100; ++round) {
    // The human takes one seat, so a table of n players has n - 1 bots.
    for (int players = kSeatCount; players >= 2; --players) {
      Data().RandomBotActiveFirstTime(players);
      ASSERT_EQ(SeatedBots().size(), players - 1);
      if (players == 3) tablesOfThree.insert(SeatedBots());
    }
  }
  // Two bots out of five can be picked in 10 ways, and a hundred rounds are enough to expect each
  // of them. A choice that always favoured the same seats would give fewer.
  EXPECT_EQ(tablesOfThree.size(), 10);

  // Seven is more than the table holds. The expected outcome is not a full table but a single bot,
  // BotTwo.
  Data().RandomBotActiveFirstTime(7);
  // The human's seat counts as active whatever is set here, as the check after the reload shows.
  Data().SetActive(Player, false);
  Start();
  EXPECT_THAT(SeatedBots(), ElementsAre(BotTwo));
  EXPECT_TRUE(Data().CheckActive(Player));
  // The draws above were made in GORRIN, so NORMAL still has all five bots of a new installation.
  ChooseMode(NORMAL);
  EXPECT_EQ(SeatedBots().size(), 5);
}

TEST_F(DataStore, NewBotsHaveFacesOfTheirOwnAndGoldForTheBet) {
  ChooseMode(TUVESH);
  for (int round = 0; round < 50; ++round) {
    Data().RandomAvatarBotFirstTime(2);
    // Taken before the replacement, so the new face must differ from the other seats' and also
    // from the one BotThree had itself.
    const std::set<int> before = Avatars();
    ASSERT_EQ(before.size(), kSeatCount);
    Data().RandomBot(BotThree, 2);
    EXPECT_FALSE(before.contains(Data().GetAvatarUser(BotThree)));
    for (const Seat bot : kBotSeats)
      EXPECT_THAT(Data().GetMoney(bot), testing::AllOf(testing::Ge(1000), testing::Le(5998)));
  }
  // Name and sex follow from the avatar, so setting the avatar alone changes both. The player's
  // avatar is never set in this test.
  Data().SetAvatarUser(BotTwo, 16);
  EXPECT_EQ(Data().GetUserName(BotTwo), "Charlotte");
  EXPECT_EQ(Data().CheckSex(BotTwo), VeltoSex::Female);
  EXPECT_EQ(Data().CheckSex(Player), VeltoSex::Male);
}

TEST_F(DataStore, ASavedMatchIsWrittenThroughAndKeptApartByMode) {
  ChooseMode(GORRIN);
  Data().SetPlaying(true);
  Data().SetLastCardPlay(33);
  Data().SetCardIsChange(false);
  Data().SetLastWin(BotFour);
  Data().SetSideCardPlaying(VeltoMorvaSide::DarkSide);
  // The type of the card picks the mode of the save, not the mode chosen above: VeltoCard goes to
  // NORMAL and VeltoTuveshCard to TUVESH although GORRIN is being played.
  Data().UpdateCardInHand(BotTwo, std::vector{VeltoGorrinCard(9), VeltoGorrinCard(4)});
  Data().UpdateCardInHand(BotThree, std::vector{VeltoCard(1)});
  Data().AddCardWithDrawn(VeltoGorrinCard(9));
  Data().AddCardWithDrawn(VeltoTuveshCard(70));
  // Position and card are stored in two parallel lists, so entry n of one belongs to entry n of
  // the other.
  Data().AddCardToTuveshLauncher(3, 70);

  EXPECT_EQ(Flushed("KEY_VELTO_BOT_TWO_GAME_SAVE_GORRIN"), Value(R"({"CardInHand":[9,4],"Bet":1})"));
  EXPECT_EQ(Flushed("KEY_VELTO_CARD_WITH_DRAWN_SAVE_TUVESH"), Value(R"({"CardWithDrawn":[70]})"));
  EXPECT_EQ(Flushed("KEY_VELTO_TUVESH_LAUNCHER"), Value(R"({"PositionHaveCard":[3],"IndexCard":[70]})"));
  EXPECT_EQ(Flushed("KEY_VELTO_SIDE_CARD_PLAYING"), Value("DARK"));

  Data().SetGuide(false);
  EXPECT_EQ(Start(), "");
  EXPECT_TRUE(Data().GetPlaying());
  EXPECT_FALSE(Data().GetPlaying(NORMAL));
  EXPECT_EQ(Data().GetLastCardPlay(), 33);
  EXPECT_FALSE(Data().GetCardIsChange());
  EXPECT_EQ(Data().GetLastWin(), BotFour);
  EXPECT_THAT(Data().GetGameSave(BotTwo).CardInHand, ElementsAre(9, 4));
  // BotThree's only card was a VeltoCard, so its GORRIN hand stays empty and the card turns up
  // under NORMAL.
  EXPECT_THAT(Data().GetGameSave(BotThree).CardInHand, ElementsAre());
  EXPECT_THAT(Data().GetGameSave(BotThree, NORMAL).CardInHand, ElementsAre(1));
  EXPECT_THAT(Data().GetCardWithDrawn().CardWithDrawn, ElementsAre(9));
  EXPECT_THAT(Data().GetTuveshLauncher().IndexCard, ElementsAre(70));
}

TEST_F(DataStore, InTheTutorialTheTableFollowsTheMainModeAndTheMatchThePlayingOne) {
  // Only the main mode changes; the playing mode stays NORMAL, which is what makes the two kinds
  // of key distinguishable below.
  VeltoGameTypeManager::Instance().SetMainGameRule(MORVA);
  Data().SetGuideText(false);
  // The new guide value is only cached at this point, so the flushed one is still 1. A save made
  // by the setters that follow carries it out.
  EXPECT_EQ(Flushed("KEY_VELTO_GUIDE_MORVA"), Value(1));
  Data().SetQuantityPlayerInTable(4);
  Data().SetLastCardPlay(8);

  EXPECT_EQ(Flushed("KEY_VELTO_GUIDE_MORVA"), Value(0));
  EXPECT_EQ(Flushed("KEY_VELTO_QUANTITY_PLAYER_IN_TABLE_MORVA"), Value(4));
  EXPECT_EQ(Flushed("KEY_VELTO_LAST_CARD_PLAY_NORMAL"), Value(8));
}

TEST_F(DataStore, OnlyMorvaRemembersTheColourBefore) {
  using enum VeltoColorType;
  VeltoColorTypeManager& colors = VeltoColorTypeManager::Instance();
  ChooseMode(MORVA);
  colors.SetColorPlay(PINK);
  colors.SetColorPlay(BLUE);
  ChooseMode(GORRIN);
  colors.SetColorPlay(YELLOW);
  colors.SetColorPlay(GREEN);

  // PINK was replaced by BLUE in MORVA. The change from YELLOW to GREEN in GORRIN must not
  // overwrite it.
  EXPECT_EQ(colors.GetLastColorPlay(), PINK);
  EXPECT_EQ(colors.GetColorPlay(), GREEN);
  ChooseMode(MORVA);
  EXPECT_EQ(colors.GetColorPlay(), BLUE);
  EXPECT_EQ(colors.GetColor(VeltoMorvaType::MorvaDarkTealSkipEveryone), TEAL);
  EXPECT_FALSE(colors.IsContain(VeltoMorvaType::MorvaDarkWildDrawColor));
}

TEST_F(DataStore, HistoryKeepsTheNewestFive) {
  History history{.Ranking = {2, 0, -1, -1, -1, -1}, .Rule = MORVA};
  history.Name[BotTwo] = "Navy";
  history.ListIndexCard[Player].lIndex = {223, 4};
  Data().InsertListHistory(history);
  // The flushed text is compared next, so the cached list has to be written out first.
  IOManager::Instance().SaveAll();
  EXPECT_EQ(Flushed("KEY_VELTO_LIST_HISTORY"),
            Value(R"({"listHistory":[{"Ranking":[2,0,-1,-1,-1,-1],"IndexAvatar":[0,0,0,0,0,0],)"
                  R"("Name":["","","Navy","","",""],"Rule":1,"ListIndexCard":[{"lIndex":[223,4]},{"lIndex":[]},)"
                  R"({"lIndex":[]},{"lIndex":[]},{"lIndex":[]},{"lIndex":[]}],"TotalCurrency":[0,0,0,0,0,0]}]})"));

  // With the match inserted above this makes six. The newest stands first, so the oldest, whose
  // currency is 0, is the one that drops out.
  for (int points = 1; points <= 5; ++points) {
    history.TotalCurrency[Player] = points;
    Data().InsertListHistory(history);
  }
  IOManager::Instance().SaveAll();
  EXPECT_EQ(Start(), "");
  std::vector<int> kept;
  for (const History& match : Data().GetListHistory().listHistory) kept.push_back(match.TotalCurrency[Player]);
  EXPECT_THAT(kept, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(DataStore, AStatisticGoesInFrontHoweverTheListWasWritten) {
  // The long tick count lies beyond 2^53, so it would lose its last digit if it passed through a
  // double.
  const Value both(
      R"({"Statistics":[{"Win":0,"Lose":1,"TicksTime":639000000000000001},{"Win":1,"Lose":0,"TicksTime":5}]})");
  Data().InsertStatistic({1, 0, 5});
  Data().InsertStatistic({0, 1, 639'000'000'000'000'001});
  EXPECT_EQ(Flushed("KEY_VELTO_STATISTIC"), both);

  // The same entry with extra spaces: an insertion that relied on the exact compact text would
  // fail here, yet the result must be the compact form again.
  Plant("KEY_VELTO_STATISTIC", R"({ "Statistics": [ {"Win": 1, "Lose": 0, "TicksTime": 5} ] })");
  Start();
  Data().InsertStatistic({0, 1, 639'000'000'000'000'001});
  EXPECT_EQ(Flushed("KEY_VELTO_STATISTIC"), both);
}

// With a limit of 5, an entry of exactly 5 still counts. In the compact list reading ends at the
// 2, so the 9 behind it is not returned. A list with foreign spacing comes back whole, and a
// truncated one yields the entries before the break.
TEST_F(DataStore, RecentStatisticsStopAtTheFirstOldOneUnlessTheListIsForeignOrDamaged) {
  const std::string nine = R"({"Win":1,"Lose":0,"TicksTime":9})", five = R"({"Win":0,"Lose":1,"TicksTime":5})",
                    two = R"({"Win":0,"Lose":1,"TicksTime":2})";
  const std::pair<std::string, std::vector<std::int64_t>> cases[]{
      {R"({"Statistics":[]})", {}},
      {R"({"Statistics":[)" + nine + "," + five + "]}", {9, 5}},
      {R"({"Statistics":[)" + nine + "," + five + "," + two + "," + nine + "]}", {9, 5}},
      {R"({ "Statistics":[)" + nine + "," + two + "]}", {9, 2}},
      {R"({"Statistics":[)" + nine + R"(,{"Wi)", {9}},
  };
  for (const auto& [text, expected] : cases) {
    Plant("KEY_VELTO_STATISTIC", text);
    Start();
    std::vector<std::int64_t> times;
    for (const Statistic& match : Data().GetRecentStatistic(5).Statistics) times.push_back(match.TicksTime);
    EXPECT_EQ(times, expected) << text;
  }
}

TEST_F(DataStore, TheZooKeepsEachPetsClothes) {
  // Wearing applies to the pet chosen here, so this call must precede SetPetClothWearing. Pet 1 is
  // the one stored under DOG.
  Data().SetIndexPetChoosing(1);
  Data().AddPetClothUnlocked(1, 4);
  Data().AddPetClothUnlocked(1, 0);
  Data().SetPetClothWearing(4);
  // Clothes stay in the order in which they were unlocked, not sorted.
  EXPECT_EQ(Flushed("KEY_VELTO_DOG_CLOTH_UNLOCKED"), Value(R"({"Index":[4,0]})"));

  Start();
  EXPECT_THAT(Data().GetPetClothUnlocked(1), ElementsAre(4, 0));
  EXPECT_EQ(Data().GetPetClothWearing(), 4);
  EXPECT_EQ(Data().GetPetClothWearing(2), kNoCloth);
}

TEST_F(DataStore, TheTutorialDeckHoldsEveryCardOnce) {
  std::set<int> cards;
  for (int i = 0; i < VeltoDataManager::kGuideDeckSize; ++i) cards.insert(Data().GetCardInGuideDeck(i).Index());
  // 108 different indices with 107 as the highest leave no gap, provided none is negative.
  EXPECT_EQ(cards.size(), 108);
  EXPECT_EQ(*cards.rbegin(), 107);
  EXPECT_EQ(Data().GetCardInGuideDeck(0).Index(), 86);
}

}  // namespace
}  // namespace tolvaret
