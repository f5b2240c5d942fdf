/*
 * Attaches the table's components to the scene's root in one place, so that the caller needs none
 * of their headers.
 */
#include "table/table_components.h"

#include "table/chat_icon.h"
#include "table/chat_text.h"
#include "table/ellipse_move.h"
#include "table/exit_game_play.h"
#include "table/game_play_effect.h"
#include "table/game_result.h"
#include "table/guide.h"
#include "table/show_card.h"
#include "table/show_card_bot.h"
#include "table/tutorial_hints.h"

namespace tolvaret {

void AddTableComponents(Node& root) {
  root.Add<VeltoShowCard>();
  // Has to be there before UpdateBotCardCount runs, which looks this component up in the scene.
  root.Add<VeltoShowCardBot>();
  root.Add<VeltoEllipseMove>();
  root.Add<VeltoChatText>();
  root.Add<VeltoChatIcon>();
  root.Add<VeltoGamePlayEffect>();
  root.Add<VeltoGameResult>();
  root.Add<VeltoGuide>();
  root.Add<TutorialHints>();
  root.Add<VeltoExitGamePlay>();
}

}  // namespace tolvaret
