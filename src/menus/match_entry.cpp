#include "menus/match_entry.h"

#include <cstdint>

#include "cards/morva/face_pairing.h"
#include "core/analytics.h"
#include "core/data_manager.h"
#include "core/loading_page.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

constexpr std::uint64_t kBet = 1;
constexpr int kTutorialPlayers = 2;
constexpr int kTutorialReportedPlayers = 4;  // what the statistics have always counted for a tutorial

void ReportMatchStart(int players) {
  VeltoFacebookAnalytics& analytics = VeltoFacebookAnalytics::Instance();
  analytics.OnEventCountPlayerStartGame(players);
  analytics.SetOneAPlayGame(1);
}

void LoadPlayScene() {
  Data().SetTimePlayed(0);
  Engine::Instance().LoadScene(VeltoLoadingPage::ScenePlay());
}

}  // namespace

void EnterTutorial() {
  // It is played at the classic table, so that is the one to set.
  VeltoGameTypeManager::Instance().SetMainGameRule(VeltoGameType::NORMAL);
  VeltoGameTypeManager::Instance().SetPlayingGameRule(VeltoGameType::NORMAL);
  Data().SetLastWin(Player);
  Data().SetQuantityPlayerInTable(kTutorialPlayers);
  Data().RandomAvatarBotFirstTime(kBet);
  Data().RandomBotActiveFirstTime(kTutorialPlayers);
  ReportMatchStart(kTutorialReportedPlayers);
  LoadPlayScene();
}

void EnterNewMatch(int players) {
  ReportMatchStart(players);
  Data().SetQuantityPlayerInTable(players);
  Data().SetLastWin(Player);
  Data().RandomBotActiveFirstTime(players);
  Data().RandomAvatarBotFirstTime(kBet);
  // The side and the seed are stored only once, and a saved Morva match may depend on them.
  if (MainMode() == VeltoGameType::MORVA) {
    Data().SetSideCardPlaying(VeltoMorvaSide::LightSide);
    Data().SetSeedDeckPlaying(FacePairing::kNoSeed);
  }
  LoadPlayScene();
}

void EnterSavedMatch() { LoadPlayScene(); }

}  // namespace tolvaret
