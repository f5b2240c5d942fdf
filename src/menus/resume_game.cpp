/*
 * Prices the saved match by the points in the human's saved hand and carries out the choice. Going
 * on loads the play scene. Giving up reports the match, takes the price, ends the save and leads
 * to the choice of players or, when too little is left, to the start-up popup.
 */
#include "menus/resume_game.h"

#include <string>

#include "core/analytics.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/game_save.h"
#include "menus/main_menu_manager.h"
#include "menus/match_entry.h"
#include "menus/select_quantity_player.h"
#include "menus/start_up.h"

namespace tolvaret {
namespace {

void ReportAbandonedMatch() {
  VeltoFacebookAnalytics& analytics = VeltoFacebookAnalytics::Instance();
  // Each counter is reported before it is set to zero for the next match.
  analytics.OnEventCountTurnPlayGame(analytics.GetTurnPlayGame());
  analytics.SetTurnPlayGame(0);
  analytics.OnEventCountPlayWhenOpenGame(analytics.GetOneAPlayGame());
  analytics.SetOneAPlayGame(0);
}

}  // namespace

VeltoResumeGame::VeltoResumeGame(Node& node)
    : Popup(node, "resume-popup", {.click = PopupManner::Click::OnClose}), _AlertText(Panel()->Find("message")) {
  OnTap("continue", [this] { ResumeGameButton(); });
  OnTap("new", [this] { NewGameButton(); });
  CloseOnTap("close");
}

void VeltoResumeGame::OnOpen() {
  _AlertText->text().Set("If you play new game\nyou will lost " + std::to_string(GetPoint()) + " " +
                         VeltoDataManager::GetNameMoney(MainMode()));
}

int VeltoResumeGame::GetPoint() {
  int points = 0;
  for (const AnyCard card : VeltoGameSave::SavedHand(Player)) points += card.Points();
  return points;
}

void VeltoResumeGame::ResumeGameButton() {
  PlayClick();
  EnterSavedMatch();
}

void VeltoResumeGame::NewGameButton() {
  PlayClick();
  ReportAbandonedMatch();
  // The price is read from the saved hand, so it must be taken before the save is ended. With 12
  // in hand and a price of 7, 5 remain, which is below kEntryGold and opens the start-up popup.
  Data().SubMoney(Player, GetPoint());
  Menu().UpdateMoney();
  Data().EndSavedMatch(VeltoDataManager::SaveEnd::GivenUp);

  if (Data().GetMoney(Player) >= VeltoMainMenuManager::kEntryGold) {
    SceneComponent<VeltoSelectQuantityPlayer>().SwitchPopup(true);
  } else {
    SwitchPopup(false);
    SceneComponent<VeltoStartUp>().SwitchPopup(true);
  }
  SwitchPopup(false);
}

}  // namespace tolvaret
