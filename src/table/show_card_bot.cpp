#include "table/show_card_bot.h"

#include "match/player_manager.h"
#include "table/fan_geometry.h"

namespace tolvaret {
namespace {

constexpr float kOpening = 0.25f;

}  // namespace

VeltoShowCardBot::VeltoShowCardBot(Node& root) : Component(root), _fans(FindAll("fan")) {}

void VeltoShowCardBot::UpdateDegreeCard(Seat bot) { _Spread(bot, Hands().GetSizeCard(bot)); }

void VeltoShowCardBot::OpenFromStack(Seat bot, const Node& stack) {
  UpdateDegreeCard(bot);
  const NodeRef& fan = _fans.at(SeatIndex(bot) - 1);
  const Affine fanMap = fan->WorldTransform(), stackMap = stack.WorldTransform();
  const Vec2 stackCentre = fanMap.Inverse() * (stackMap * stack.LocalRect().Centre());
  const float angle = stackMap.Angle() - fanMap.Angle();
  for (const auto& child : fan->Children()) {
    const NodeRef card = *child;
    if (!card->Active()) continue;
    const float scale = stackMap.AxisLengths().x * stack.Size().x / (fanMap.AxisLengths().x * card->Size().x);
    const Vec2 restPosition = card->Position(), restScale = card->Scale();
    const float restAngle = card->Angle();
    // The card turns about its pivot, which is off its centre: place it so that its centre covers the stack's.
    card->SetAngle(angle);
    card->SetScale(scale);
    card->SetPosition(stackCentre - Affine::Rotation(angle) * (scale * card->LocalRect().Centre()));
    TweenPosition(card, restPosition, kOpening);
    TweenScale(card, restScale, kOpening);
    TweenRotation(card, {0, 0, restAngle}, kOpening);
  }
}

void VeltoShowCardBot::ShowOffAllCard(Seat bot) { _Spread(bot, 0); }

void VeltoShowCardBot::_Spread(Seat bot, int handSize) {
  const std::vector<float> angles = BotFanAngles(handSize);
  const auto cards = _fans.at(SeatIndex(bot) - 1)->Children();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const NodeRef card = *cards[i];
    // A fan still opening comes to rest first, so the new angles are not overtaken.
    CompleteTweens(card);
    card->SetActive(i < angles.size());
    if (i < angles.size()) card->SetAngle(angles[i]);
  }
}

}  // namespace tolvaret
