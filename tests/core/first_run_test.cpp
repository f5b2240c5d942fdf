/*
 * Pins down what a new installation stores and how values from older versions are converted at the
 * first start. NewInstallation builds the expected store under readable names, and Flushed finds
 * each entry under its scrambled name. The conversion tests plant old keys first, then call
 * Start() and look at the new keys and at the removal of the old ones.
 */
#include "core/core_fixture.h"

namespace tolvaret {
namespace {

using FirstRun = CoreTest;
using Store = std::map<std::string, Preferences::Value>;

/// The stored form, spelt out apart from the game's own tables: players' stores hold it, so it must never change.
Store NewInstallation() {
  Store store;
  // Adds the common prefix to each name. Keys without that prefix have to be inserted directly, as
  // is done at the end.
  const auto put = [&](std::initializer_list<std::string> names, const Preferences::Value& value) {
    for (const std::string& name : names) store["KEY_VELTO_" + name] = value;
  };
  // The human and every bot in every mode start from this same text.
  const std::string profile = R"({"IndexAvatar":0,"Name":"Harry","Gold":200})";
  const std::string hand = R"({"CardInHand":[],"Bet":1})";

  put({"CARD_DRAWN_COUNT_GUIDE", "STEP_TUTORIAL", "DRAWNED", "MAIN_RULES_INDEX", "RULES_PLAYING_INDEX",
       "ZOO_CLOTH_WEARING", "ZOO_PET_CHOOSING", "COUNT_WIN_RATING", "MORVA_UNLOCK", "GORRIN_UNLOCK", "GUIDE_ZOO",
       "ALERT_INGAME", "GAME_PLAYED_COUNT", "LAST_GAME_IS_WIN", "HAVE_CHANCE_SPIN", "BACK_GROUND", "TIME_OPEN_COUNT",
       "UNCLAIMED_WIN"},
      0);
  put({"GUIDE", "QUANTITY_ROLL"}, 1);
  put({"SEED_DECK_PLAYING", "TUVESH_POSITION_LOSE"}, -1);
  put({"TIME_PLAYING"}, 0.0);
  // These flags are stored as the text "TRUE", while flags such as GUIDE and SOUND's neighbours
  // per mode are stored as the number 1. The two forms are not interchangeable in the comparison.
  put({"FIRST_TIME", "PLAYING", "SOUND"}, "TRUE");
  put({"TIME_TO_GET_TURN_ROLL", "DAILY_GIFT"}, "2193385800000000");
  put({"LAST_WIN"}, "Player");
  put({"SIDE_CARD_PLAYING"}, "LIGHT");
  put({"GOLD_BET"}, "1");
  put({"RATING"}, "FIRSTTIME");
  put({"USER"}, profile);
  put({"LIST_HISTORY"}, R"({"listHistory":[]})");
  put({"STATISTIC"}, R"({"Statistics":[]})");
  put({"TUVESH_LAUNCHER"}, R"({"PositionHaveCard":[],"IndexCard":[]})");
  for (const std::string pet : {"RABBIT", "DOG", "BEAR"}) {
    put({pet + "_CLOTH_UNLOCKED"}, R"({"Index":[]})");
    put({pet + "_WEARING"}, -1);
    put({"GUIDE_TEXT_ZOO_CLOTH_" + pet}, 1);
  }
  for (const std::string mode : {"NORMAL", "MORVA", "GORRIN", "TUVESH"}) {
    put({mode + "_PLAYING", "LAST_CARD_PLAY_" + mode, "QUANTITY_PLAYER_IN_TABLE_" + mode}, 0);
    put({"GUIDE_" + mode, "CARD_IS_CHANGE_" + mode}, 1);
    put({"CARD_WITH_DRAWN_SAVE_" + mode}, R"({"CardWithDrawn":[]})");
    put({"USER_PLAYER_GAME_SAVE_" + mode}, hand);
    for (const std::string bot : {"BOT_ONE_", "BOT_TWO_", "BOT_THREE_", "BOT_FOUR_", "BOT_FIVE_"}) {
      put({bot + mode}, profile);
      put({bot + "GAME_SAVE_" + mode}, hand);
      put({bot + "ACTIVE_" + mode}, 1);
    }
  }
  // Names are matched letter by letter, so AVARTAR has to stay spelt this way.
  store.insert({{"KEY_PLAYER_NAME", ""}, {"KEY_PLAYER_CHIP", ""}, {"KEY_PLAYER_AVARTAR_INDEX", 0}});
  for (const char digit : std::string_view("12345678")) {
    const std::string robot = std::string("KEY_ROBOT_0") + digit;
    store.insert({{robot + "_CHI", ""}, {robot + "_AVARTAR_INDEX", 0}, {robot + "_NAME_INDEX", 0}});
  }
  return store;
}

TEST_F(FirstRun, StoresExactlyTheDefaultsAndASecondStartChangesNothing) {
  EXPECT_EQ(Start(), "");
  const Store expected = NewInstallation();
  for (const auto& [name, value] : expected) EXPECT_EQ(Flushed(name), value) << name;
  // The loop only proves that each expected entry is there. The equal count rules out additional
  // ones.
  EXPECT_EQ(device.preferences.flushed.size(), expected.size());

  // A copy, because the next start works on the same preferences.
  const Store first = device.preferences.flushed;
  EXPECT_EQ(Start(), "");
  EXPECT_EQ(device.preferences.flushed, first);
}

// Names first used after the start are scrambled with the application identifier, so Flushed needs
// it as its second argument. Looking them up without it would miss them.
TEST_F(FirstRun, LaterKeysAreScrambledWithTheApplicationIdentifier) {
  Start();
  Data().SetRulesUnlock(VeltoGameType::TUVESH, true);
  VeltoFacebookAnalytics::Instance().SetTurnPlayGame(5);
  VeltoFacebookAnalytics::Instance().SetOneAPlayGame(2);

  EXPECT_EQ(Flushed("KEY_VELTO_TUVESH_UNLOCK", kApplicationId), Value(1));
  EXPECT_EQ(Flushed("KEY_TURN_PLAY_GAME_FB", kApplicationId), Value(5));
  EXPECT_EQ(Flushed("KEY_ONE_A_PLAY_GAME_FB", kApplicationId), Value(2));
  // The test never sets this one. It is a default that the start only cached, since the flushed
  // store of a new installation does not have it, and a later save wrote it out.
  EXPECT_EQ(Flushed("KEY_VELTO_COLOR_PLAY_GORRIN_INDEX", kApplicationId), Value(0));
}

TEST_F(FirstRun, TakesOverTheModesOfOlderVersions) {
  // The main mode has only the old text, so GORRIN is turned into index 2. The playing mode has
  // both forms, and there the index 3 wins over the text MORVA. Both text keys are gone
  // afterwards.
  Plant("KEY_VELTO_MAIN_RULES", "GORRIN");
  Plant("KEY_VELTO_RULES_PLAYING", "MORVA");
  Plant("KEY_VELTO_RULES_PLAYING_INDEX", 3);
  Start();

  EXPECT_EQ(MainMode(), VeltoGameType::GORRIN);
  EXPECT_EQ(PlayingMode(), VeltoGameType::TUVESH);
  EXPECT_EQ(Flushed("KEY_VELTO_MAIN_RULES_INDEX"), Value(2));
  EXPECT_FALSE(Flushed("KEY_VELTO_MAIN_RULES"));
  EXPECT_FALSE(Flushed("KEY_VELTO_RULES_PLAYING"));
}

TEST_F(FirstRun, TakesOverTheColoursOfOlderVersions) {
  // MAUVE is no known colour and falls back to 0, while GREEN becomes 3. For TUVESH an index is
  // already present, so it stays 1 and the text is only removed.
  Plant("KEY_VELTO_COLOR_PLAY_NORMAL", "MAUVE", kApplicationId);
  Plant("KEY_VELTO_COLOR_PLAY_MORVA", "GREEN", kApplicationId);
  Plant("KEY_VELTO_COLOR_PLAY_TUVESH", "BLUE", kApplicationId);
  Plant("KEY_VELTO_COLOR_PLAY_TUVESH_INDEX", 1, kApplicationId);
  Start();
  IOManager::Instance().SaveAll();

  EXPECT_EQ(Flushed("KEY_VELTO_COLOR_PLAY_NORMAL_INDEX", kApplicationId), Value(0));
  EXPECT_EQ(Flushed("KEY_VELTO_COLOR_PLAY_MORVA_INDEX", kApplicationId), Value(3));
  // Nothing was planted for the last colour; it comes out as 3, the same as MORVA's colour.
  EXPECT_EQ(Flushed("KEY_VELTO_LAST_COLOR_PLAY_INDEX", kApplicationId), Value(3));
  EXPECT_EQ(Flushed("KEY_VELTO_COLOR_PLAY_GORRIN_INDEX", kApplicationId), Value(0));
  EXPECT_EQ(Flushed("KEY_VELTO_COLOR_PLAY_TUVESH_INDEX", kApplicationId), Value(1));
  EXPECT_FALSE(Flushed("KEY_VELTO_COLOR_PLAY_MORVA", kApplicationId));
  EXPECT_FALSE(Flushed("KEY_VELTO_COLOR_PLAY_TUVESH", kApplicationId));
}

}  // namespace
}  // namespace tolvaret
