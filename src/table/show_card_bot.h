// Shows each bot's hand as a fan of card backs beside its seat.
#pragma once

#include <vector>

#include "core/seat.h"
#include "engine/scene.h"

namespace tolvaret {

class VeltoShowCardBot final : public Component {
 public:
  explicit VeltoShowCardBot(Node& root);

  /// Spreads the bot's fan for the number of cards it holds now.
  void UpdateDegreeCard(Seat bot);
  /// The same, with the cards swinging open from where `stack`, a card of the deal, lies.
  void OpenFromStack(Seat bot, const Node& stack);
  void ShowOffAllCard(Seat bot);

 private:
  void _Spread(Seat bot, int handSize);

  std::vector<NodeRef> _fans;  // from BotOne on
};

}  // namespace tolvaret
