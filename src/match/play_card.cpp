/*
 * Turns taps on the human's cards into a lift or a play, and decides which cards may be laid.
 * PickCard asks the match whether the tapped card is already lifted; if so it is played, otherwise
 * _MoveUp spreads the fan around it. The guide runs each card object through CheckCanPlay and
 * hands the answer to _Mark. Movement is measured from the resting positions of VeltoShowCard, so
 * no card is moved here while their number differs from the hand's.
 */
#include "match/play_card.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sound_manager.h"
#include "engine/widgets/drag_handler.h"
#include "match/game_logic.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "table/show_card.h"

namespace tolvaret {
namespace {

constexpr Color kDimmedBadge = Color::Grey(200 / 255.f);
constexpr float kSlideTime = 0.3f;
constexpr float kGap = 30;  // opens to the right of a lifted card

/// How a card near the lifted one follows it.
struct Lift {
  int distance;    // in places to the right
  float rise;      // in card heights
  float outwards;  // in units for each degree that the card leans
  float seconds;
};
// _MoveUp starts its loop at the first entry's distance, so the leftmost place must stay at the
// front.
constexpr std::array<Lift, 5> kLifts{{
    {-2, 1 / 8.f, 1 / 4.f, 0.5f},
    {-1, 1 / 4.f, 1 / 2.f, 0.4f},
    {0, 1 / 2.f, 1, kSlideTime},
    {1, 1 / 4.f, 1, 0.4f},
    {2, 1 / 8.f, 1, 0.5f},
}};

}  // namespace

VeltoPlayCard::VeltoPlayCard(Node& node) : Component(node) {
  node.button().OnClick = [this] { PickCard(); };
  node.button().OnPress = [this](bool down) { TintBadges(this->node(), down ? kDimmedBadge : kWhite); };
}

void VeltoPlayCard::PickCard() {
  VeltoGamePlayManager& match = Match();
  const int index = match.DictCardImageIndex(node());
  PlayEffect(SoundEffect::Pick);
  if (match.CardPicked(index)) {
    match.PlayCardButton(node());
  } else {
    _MoveUp(index);
  }
}

// Reads the size of the human's hand, so the answer holds for no other seat. The trade-hands test
// comes before the matching rules, because a last card of that kind is refused on a started pile
// even when it would match.
bool VeltoPlayCard::CheckCanPlay(AnyCard card) {
  const MaybeCard top = Match().LastCardPlay();
  if (!top) return true;
  // It would hand the win to the other seat.
  if (VeltoGameLogic::IsTradeHands(card) && Hands().GetSizeCard(Player) == 1) return false;
  if (VeltoGameLogic::IsWild(top)) {
    return VeltoGameLogic::IsWild(card) || VeltoGameLogic::SameColor(card, VeltoGameLogic::GetColorCardToPlay());
  }
  return card.Visit(
      [&]<class F>(Card<F> typed) { return Rules<F>::Instance().IsLhsCanBeatRhs(typed, top->As<F>(), kOpenStep); });
}

bool VeltoPlayCard::CardCanPick() { return std::ranges::any_of(Hands().GetListCardUser(Player), CheckCanPlay); }

void VeltoPlayCard::EnableCardCanPlayGuide() {
  const VeltoGamePlayManager& match = Match();
  for (const NodeRef& object : match.DictCardImage()) _Mark(object, CheckCanPlay(match.DictObjectAndCard(object)));
}

void VeltoPlayCard::ResetDefaultCardGuide() {
  for (const NodeRef& object : Match().DictCardImage()) _Mark(object, true);
}

void VeltoPlayCard::ResetPostion() {
  Match().UpdateCardPicked();
  const std::span<const Vec2> rest = RestPositions();
  const std::vector<NodeRef>& objects = Match().DictCardImage();
  for (std::size_t i = 0; i < rest.size(); ++i) {
    CompleteTweens(objects[i]);
    TweenPosition(objects[i], rest[i], kSlideTime);
  }
}

std::span<const Vec2> VeltoPlayCard::RestPositions() {
  const std::vector<Vec2>& rest = SceneComponent<VeltoShowCard>().ListPositionCardStay;
  return rest.size() == Match().DictCardImage().size() ? rest : std::span<const Vec2>();
}

void VeltoPlayCard::SetEnabled(const NodeRef& object, bool enabled) {
  object->button().SetEnabled(enabled);
  object->Get<DragHandler>().SetEnabled(enabled);
}

void VeltoPlayCard::TintBadges(const NodeRef& object, Color tint) {
  for (const auto& badge : object->Children()) badge->SetTint(tint);
}

void VeltoPlayCard::_Mark(const NodeRef& object, bool playable) {
  SetEnabled(object, playable);
  object->SetTint(playable ? kWhite : kGreyedCard);
  TintBadges(object, playable ? kWhite : kDimmedBadge);
}

void VeltoPlayCard::_MoveUp(int index) {
  const std::span<const Vec2> rest = RestPositions();
  if (rest.empty()) return;
  // The loop below begins two places to the left of the card, so cards further left that an
  // earlier lift raised come down only through this call.
  ResetPostion();

  const std::vector<NodeRef>& objects = Match().DictCardImage();
  const float height = objects[index]->Size().y * objects[index]->Scale().x;
  // Runs to the end of the hand, since cards more than two places to the right do not rise but
  // still shift by the gap.
  for (int i = std::max(0, index + kLifts.front().distance); i < std::ssize(objects); ++i) {
    const Lift* near = std::ranges::find(kLifts, i - index, &Lift::distance);
    const Lift lift = near != kLifts.end() ? *near : Lift{i - index, 0, 0, kSlideTime};
    // Folds the angle into -180 to 180: a card standing at 350 degrees leans by -10.
    const float lean = std::remainder(objects[i]->Angle(), 360.f);
    // A right neighbour leaning by -10 moves 30 + 10 = 40 units to the right, and with a height of
    // 200 it rises by 50.
    const Vec2 offset{(i > index ? kGap : 0) - lean * lift.outwards, height * lift.rise};
    TweenPosition(objects[i], rest[i] + offset, lift.seconds);
  }
  Match().SetCardPicking(objects[index]);
}

}  // namespace tolvaret
