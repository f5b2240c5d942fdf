/*
 * Marks the guide and tutorial as done, then makes each mode current in turn, as SetGuideText is
 * given no mode, and waits for the menu.
 */
#include "autoplay/introductions.h"

#include "core/data_manager.h"
#include "core/game_type_manager.h"

namespace tolvaret::drive {

void SkipIntroductions(Driver& driver) {
  Data().SetGuide(false);
  Data().SetStepTutorial(-1);
  for (const VeltoGameType mode : kModes) {
    VeltoGameTypeManager::Instance().SetMainGameRule(mode);
    VeltoGameTypeManager::Instance().SetPlayingGameRule(mode);
    Data().SetGuideText(false);
    Data().SetRulesUnlock(mode, true);
  }
  driver.Until("the menu", [&] { return driver.Scene() == "menu"; });
}

}  // namespace tolvaret::drive
