/*
 * Puts the menu scene together by adding its components, one after another, to the root node it is
 * given. Application registers the function with the engine under the name "Menu" and does not
 * call it directly. No component is handed to another here: what they have in common at this point
 * is the root.
 */
#include "app/menu_scene.h"

#include "core/leader_board.h"
#include "core/reward.h"
#include "menus/alert_popup_in_play_tab.h"
#include "menus/arrow_check.h"
#include "menus/complete_tutorial.h"
#include "menus/daily_gift.h"
#include "menus/drop_down_menu.h"
#include "menus/exit.h"
#include "menus/help.h"
#include "menus/history.h"
#include "menus/join_game.h"
#include "menus/light_bulb.h"
#include "menus/main_menu_manager.h"
#include "menus/mode_pets.h"
#include "menus/more_game.h"
#include "menus/panes.h"
#include "menus/player_info.h"
#include "menus/promotion.h"
#include "menus/resume_game.h"
#include "menus/scaler.h"
#include "menus/select_quantity_player.h"
#include "menus/setting.h"
#include "menus/shop.h"
#include "menus/show_game_other.h"
#include "menus/spin.h"
#include "menus/start_up.h"
#include "menus/statistic.h"
#include "menus/zoo.h"

namespace tolvaret {

void AssembleMenuScene(Node& root) {
  // Added ahead of the rest, so the root already holds it when the components below are added.
  root.Add<VeltoMainMenuManager>();

  root.Add<VeltoScaler>();
  root.Add<VeltoPlayerInfo>();
  root.Add<VeltoTopPaneMainMenu>();
  root.Add<VeltoBotPaneMainMenu>();
  root.Add<VeltoDropDownMenu>();
  root.Add<VeltoSpin>();
  root.Add<VeltoLightBulb>();
  root.Add<VeltoArrowCheck>();
  root.Add<VeltoZoo>();
  root.Add<VeltoJoinGame>();
  root.Add<ModePets>();
  root.Add<VeltoShowGameOther>();

  root.Add<VeltoResumeGame>();
  root.Add<VeltoSelectQuantityPlayer>();
  root.Add<VeltoStartUp>();
  root.Add<VeltoAlertPopupInPlayTab>();
  root.Add<VeltoCompleteTutorial>();
  root.Add<VeltoHelp>();
  root.Add<VeltoSetting>();
  root.Add<VeltoDailyGift>();
  root.Add<VeltoHistory>();
  root.Add<VeltoStatistic>();
  root.Add<VeltoShop>();
  root.Add<VeltoMoreGame>();
  root.Add<VeltoPromotion>();
  root.Add<VeltoLeaderBoard>();
  // The play scene adds this component too, but with setsHavePopupOpen turned off. Here it gets no
  // PopupManner, so its defaults apply.
  root.Add<VeltoReward>();
  root.Add<VeltoExit>();
}

}  // namespace tolvaret
