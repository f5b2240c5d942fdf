// Puts the game at a table with chosen cards, by saving such a match and resuming it.
#pragma once

#include <map>
#include <vector>

#include "core/color_type_manager.h"
#include "core/data_manager.h"
#include "core/loading_page.h"
#include "game/game_test.h"
#include "match/round_manager.h"

namespace tolvaret {

class StagedTableTest : public GameTest {
 protected:
  using CardsBySeat = std::map<Seat, std::vector<int>>;

  /// The seats that are named are at the table, and the human is on turn.
  void Stage(const CardsBySeat& hands, int top, VeltoGameType mode = VeltoGameType::NORMAL) {
    if (game().Scene() == "play") Engine::Instance().LoadScene(VeltoLoadingPage::SceneMenu());
    UntilScene("menu");
    VeltoGameTypeManager::Instance().SetMainGameRule(mode);
    VeltoGameTypeManager::Instance().SetPlayingGameRule(mode);
    Data().SetGuide(false);
    Data().SetGuideText(false);
    Data().SetQuantityPlayerInTable(static_cast<int>(hands.size()));
    Data().RandomAvatarBotFirstTime(1);
    Data().SetSeedDeckPlaying(1);
    for (const Seat bot : kBotSeats) Data().SetActive(bot, hands.contains(bot));
    WithFamily(mode, [&]<class F>(F) { _SaveCards<F>(hands, top); });
    Data().SetCardIsChange(false);
    VeltoRoundManager::SetPlayerTurn(Player);
    VeltoRoundManager::SetTurnRound(TurnDirection::LEFT);
    Data().SetPlaying(true);
    Engine::Instance().LoadScene(VeltoLoadingPage::ScenePlay());
    game().Step();
  }

 private:
  template <CardFamily F>
  static void _SaveCards(const CardsBySeat& hands, int top) {
    Data().ResetCardWithDrawn();
    Data().AddCardWithDrawn(Card<F>(top));
    Data().SetLastCardPlay(top);
    for (const auto& [seat, indexes] : hands) {
      const std::vector<Card<F>> cards(indexes.begin(), indexes.end());
      Data().UpdateCardInHand(seat, cards);
      for (const Card<F> card : cards) Data().AddCardWithDrawn(card);
    }
  }
};

}  // namespace tolvaret
