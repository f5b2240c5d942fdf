// Shows each bot's hand as a fan of card backs beside its seat.
#pragma once

#include <vector>

#include "core/player_position.h"
#include "engine/scene.h"

namespace tolvaret {

class VeltoShowCardBot final : public Component {
 public:
  explicit VeltoShowCardBot(Node& root);

  /// Spreads the bot's fan for the number of cards it holds now.
  void UpdateDegreeCard(VeltoPlayerPosition bot);
  void ShowOffAllCard(VeltoPlayerPosition bot);

 private:
  void _Spread(VeltoPlayerPosition bot, int handSize);

  std::vector<NodeRef> _fans;  // from BotOne on
};

}  // namespace tolvaret
