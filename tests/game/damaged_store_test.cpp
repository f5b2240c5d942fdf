#include <fstream>

#include "game/game_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::HasSubstr;

using DamagedStore = GameTest;

TEST_F(DamagedStore, ThePlayerIsToldOnceAndCanTapItAway) {
  std::ofstream(folder.Path() / "prefs.db") << "this was never a database, and is long enough to show it";

  game().StepSeconds(5);
  EXPECT_THAT(Texts(), Contains(HasSubstr("prefs.db.damaged-1")));
  game().Tap("warning.close");
  EXPECT_FALSE(game().CanTap("warning.close"));

  game().Restart();
  EXPECT_FALSE(game().CanTap("warning.close"));
}

}  // namespace
}  // namespace tolvaret
