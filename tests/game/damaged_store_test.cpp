/*
 * Checks that the game tells the player about a damaged store, and that losing the tutorial flag
 * costs no saved match.
 */
#include <fstream>

#include "core/config.h"
#include "game/match_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::HasSubstr;

using DamagedStore = MatchTest;

TEST_F(DamagedStore, ThePlayerIsToldOnceAndCanTapItAway) {
  // Written before the first call of game(), so that the game finds the broken file when it
  // starts.
  std::ofstream(folder.Path() / "prefs.db") << "this was never a database, and is long enough to show it";

  game().StepSeconds(5);
  EXPECT_THAT(Texts(), Contains(HasSubstr("prefs.db.damaged-1")));
  game().Tap("warning.close");
  EXPECT_FALSE(game().CanTap("warning.close"));

  game().Restart();
  EXPECT_FALSE(game().CanTap("warning.close"));
}

TEST_F(DamagedStore, ATutorialThatComesBackLeavesTheOtherTablesAlone) {
  using enum VeltoGameType;
  Stage({.mode = GORRIN, .hands = {CardNames{"red-2"}, {"green-7"}}});
  // Without this key the tutorial is due again, yet a match under way is resumed first; it starts
  // only once SetPlaying(false) has given that match up.
  game().Set(keys::KEY_VELTO_GUIDE, std::nullopt);
  KillAndResume(GORRIN);
  EXPECT_THAT(Hand(BotOne), testing::ElementsAre("green-7"));

  Data().SetPlaying(false);
  game().Set(keys::KEY_VELTO_GUIDE, std::nullopt);
  KillAndResume(GORRIN);
  UntilPhase(TurnPhase::HumanTurn);
  EXPECT_TRUE(Match().Guide);
  EXPECT_EQ(HandSize(BotTwo), 7);
}

}  // namespace
}  // namespace tolvaret
