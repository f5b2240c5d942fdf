#include "app/play_scene.h"

#include "bots/bot_play_card.h"
#include "core/rating.h"
#include "core/reward.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/round_manager.h"
#include "table/table_components.h"

namespace tolvaret {

void AssemblePlayScene(Node& root) {
  // The controller comes first: it fixes the playing mode, which all the others read.
  root.Add<VeltoGamePlayManager>();
  root.Add<VeltoPlayerManager>();
  root.Add<VeltoDeckManager>();
  root.Add<VeltoDealcards>();
  root.Add<VeltoRoundManager>();
  root.Add<VeltoBotPlayCard>();
  root.Add<VeltoRating>();
  root.Add<VeltoReward>(PopupManner{.setsHavePopupOpen = false});
  AddTableComponents(root);
}

}  // namespace tolvaret
