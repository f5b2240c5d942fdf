#include "table/show_card_bot.h"

#include "match/player_manager.h"
#include "table/fan_geometry.h"

namespace tolvaret {

VeltoShowCardBot::VeltoShowCardBot(Node& root) : Component(root), _fans(FindAll("fan")) {}

void VeltoShowCardBot::UpdateDegreeCard(Seat bot) { _Spread(bot, Hands().GetSizeCard(bot)); }

void VeltoShowCardBot::ShowOffAllCard(Seat bot) { _Spread(bot, 0); }

void VeltoShowCardBot::_Spread(Seat bot, int handSize) {
  const std::vector<float> angles = BotFanAngles(handSize);
  const auto cards = _fans.at(SeatIndex(bot) - 1)->Children();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetActive(i < angles.size());
    if (i < angles.size()) cards[i]->SetAngle(angles[i]);
  }
}

}  // namespace tolvaret
