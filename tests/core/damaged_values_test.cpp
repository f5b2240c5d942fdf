/*
 * Plants damaged values in the stored preferences, starts a run and checks what is made of them.
 * Loading keeps whatever is still readable, puts defaults in place of the rest, and names the
 * damaged key on standard error. Saved matches are treated more strictly, because a match cannot
 * go on without its cards. Planting goes to the flushed store, which is what the next Start reads.
 */
#include "core/core_fixture.h"

namespace tolvaret {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DamagedValue = CoreTest;

TEST_F(DamagedValue, IsNamedOnceAndTakesItsDefaultFieldByField) {
  // Bad fields are replaced one by one, so avatar 22 becomes 0 while Ann keeps her gold, but text
  // that breaks off loses everything. The value 4294967297 is 2^32 + 1 and would turn into a valid
  // 1 if it were cut to 32 bits before the range check. In the cloth list only the bad entries go,
  // leaving 1 and 3.
  const struct {
    std::string key;
    Value damaged, mended;
  } cases[]{
      {"USER", R"({"IndexAvatar":22,"Name":"Ann","Gold":900})", R"({"IndexAvatar":0,"Name":"Ann","Gold":900})"},
      {"USER", R"({"IndexAvatar":3,"Name":7,"Gold":-1})", R"({"IndexAvatar":3,"Name":"Harry","Gold":200})"},
      {"USER", R"({"IndexAvatar":4294967297,"Gold":5})", R"({"IndexAvatar":0,"Name":"Harry","Gold":5})"},
      {"USER", R"({"IndexAvatar":3,"Na)", R"({"IndexAvatar":0,"Name":"Harry","Gold":200})"},
      {"BOT_TWO_MORVA", 12, R"({"IndexAvatar":0,"Name":"Harry","Gold":200})"},
      {"DOG_CLOTH_UNLOCKED", R"({"Index":[1,5,"hat",-1,3]})", R"({"Index":[1,3]})"},
      {"LIST_HISTORY", "[]", R"({"listHistory":[]})"},
      {"ZOO_PET_CHOOSING", 3, 0},
      {"BEAR_WEARING", 5, -1},
      {"BACK_GROUND", kBackgroundCount, 0},
      {"BACK_GROUND", std::int64_t{1} << 32, 0},
      {"MAIN_RULES_INDEX", -1, 0},
      {"RULES_PLAYING_INDEX", "MORVA", 0},
      {"QUANTITY_PLAYER_IN_TABLE_NORMAL", 7, 0},
      {"CARD_DRAWN_COUNT_GUIDE", 500, 0},
      {"GUIDE", 0.5, 1},
      {"SOUND", 1, "TRUE"},
      {"TIME_PLAYING", -4.0, 0.0},
      {"TIME_PLAYING", 1e300, 0.0},
      {"GOLD_BET", "0", "1"},
      {"GOLD_BET", "2 coins", "1"},
      {"DAILY_GIFT", "-5", "2193385800000000"},
      {"DAILY_GIFT", "9000000000000000000", "2193385800000000"},
  };
  for (const auto& row : cases) {
    const std::string key = "KEY_VELTO_" + row.key;
    SCOPED_TRACE(key + " = " + testing::PrintToString(row.damaged));
    Plant(key, row.damaged);
    const std::string log = Start();
    // The space after the key keeps a longer key with the same beginning from passing.
    EXPECT_THAT(log, HasSubstr(key + " "));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    // The mended value has to be flushed and not just held in memory, so the second Start finds
    // nothing to report.
    EXPECT_EQ(Flushed(key), row.mended);
    EXPECT_EQ(Start(), "");
  }
}

// The list entry 7 is no record and is dropped, while the other record survives its damage: avatar
// 99 becomes 0, a list with one name instead of six is left blank, and card 108, one past the
// Classic deck, is taken out of the hand.
TEST_F(DamagedValue, AHistoryRecordKeepsItsGoodFields) {
  Plant("KEY_VELTO_LIST_HISTORY",
        R"({"listHistory":[7,{"Ranking":[1,0,-1,-1,-1,-1],"IndexAvatar":[4,99,0,0,0,0],"Name":["short"],"Rule":0,)"
        R"("ListIndexCard":[{"lIndex":[107,108]},{},3,{},{},{}],"TotalCurrency":[9,0,0,0,0,0]}]})");
  Start();

  ASSERT_EQ(Data().GetListHistory().listHistory.size(), 1);
  const History& match = Data().GetListHistory().listHistory.front();
  EXPECT_EQ(match.Ranking[0], 1);
  EXPECT_THAT(match.IndexAvatar, ElementsAre(4, 0, 0, 0, 0, 0));
  EXPECT_EQ(match.Name[Player], "");
  EXPECT_THAT(match.ListIndexCard[Player].lIndex, ElementsAre(107));
  EXPECT_EQ(match.TotalCurrency[Player], 9);
}

TEST_F(DamagedValue, AStatisticsListThatWasCutShortKeepsItsWholeRecordsAndTheNewOnes) {
  Plant("KEY_VELTO_STATISTIC", R"({"Statistics":[{"Win":1,"Lose":0,"TicksTime":5},{"Win":0,"Lo)");
  Start();
  // The new record goes in front of the one that was saved whole; the record that broke off is
  // gone.
  Data().InsertStatistic({0, 1, 6});

  std::vector<std::int64_t> times;
  for (const Statistic& match : Data().GetStatistic().Statistics) times.push_back(match.TicksTime);
  EXPECT_THAT(times, ElementsAre(6, 5));
}

// Unreadable cards end the match, whereas a bad bet does not. Damage in the hand of an empty seat
// or in another mode is reported too, but leaves this match alone.
TEST_F(DamagedValue, ASavedMatchThatHasLostCardsIsDropped) {
  const struct {
    const char* key;
    const char* text;
    bool kept;
  } cases[]{
      {"KEY_VELTO_USER_PLAYER_GAME_SAVE_TUVESH", R"({"CardInHand":[3,)", false},
      {"KEY_VELTO_CARD_WITH_DRAWN_SAVE_TUVESH", R"({"CardWithDrawn":[3,null]})", false},
      {"KEY_VELTO_TUVESH_LAUNCHER", "", false},
      {"KEY_VELTO_USER_PLAYER_GAME_SAVE_TUVESH", R"({"CardInHand":[3],"Bet":"x"})", true},
      {"KEY_VELTO_BOT_ONE_GAME_SAVE_TUVESH", "an empty seat's", true},
      {"KEY_VELTO_USER_PLAYER_GAME_SAVE_MORVA", "another mode's", true},
  };
  // Marks the first bot's seat as empty, on which its row in the table relies.
  Plant("KEY_VELTO_BOT_ONE_ACTIVE_TUVESH", 0);
  for (const auto& row : cases) {
    // Set again for each row, as a match dropped by the row before no longer counts as being
    // played.
    Plant("KEY_VELTO_TUVESH_PLAYING", 1);
    Plant(row.key, row.text);
    EXPECT_THAT(Start(), HasSubstr(row.key));
    EXPECT_EQ(Data().GetPlaying(VeltoGameType::TUVESH), row.kept) << row.text;
  }
}

TEST_F(DamagedValue, AColourThatTheModeDoesNotHaveReadsAsRed) {
  // Colour 5 exists only on the dark Morva side and 8 lies past the last colour. Both keys are
  // stored under names scrambled with the application identifier, so planting them without it
  // would leave them unread.
  Plant("KEY_VELTO_COLOR_PLAY_NORMAL_INDEX", 5, kApplicationId);
  Plant("KEY_VELTO_LAST_COLOR_PLAY_INDEX", 8, kApplicationId);
  Start();
  EXPECT_EQ(VeltoColorTypeManager::Instance().GetColorPlay(), VeltoColorType::RED);
  EXPECT_EQ(VeltoColorTypeManager::Instance().GetLastColorPlay(), VeltoColorType::RED);
}

}  // namespace
}  // namespace tolvaret
