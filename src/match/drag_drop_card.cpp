/*
 * Lets the human drag a card and play it by dropping it high enough. _Begin raises its sorting
 * order, each move puts it under the pointer, and _End either plays it or, like Cancel, sends it
 * back through _ReturnToHand.
 */
#include "match/drag_drop_card.h"

#include "engine/widgets/drag_handler.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "table/show_card.h"

namespace tolvaret {
namespace {

constexpr int kDraggedOrder = 500;
constexpr float kPlayHeight = 0.1f;  // above the card's place, in screen heights

}  // namespace

VeltoDragDropCard::VeltoDragDropCard(Node& node) : Component(node) {
  auto& handler = node.Get<DragHandler>();
  handler.OnBegin = [this](Vec2 /*point*/) { _Begin(); };
  handler.OnDrag = [this](Vec2 point) {
    // A tween still running could pull the card away from the pointer.
    CompleteTweens(this->node());
    this->node().SetWorldPosition(point);
  };
  handler.OnEnd = [this](Vec2 /*point*/) { _End(); };
}

void VeltoDragDropCard::Cancel() {
  auto& handler = node().Get<DragHandler>();
  if (!handler.Dragging()) return;
  handler.Cancel();
  _ReturnToHand();
}

void VeltoDragDropCard::_Begin() {
  VeltoPlayCard::TintBadges(node(), kWhite);
  node().SetOrder(kDraggedOrder);
  Match().UpdatePassButton(true);
}

void VeltoDragDropCard::_End() {
  const std::span<const Vec2> rest = VeltoPlayCard::RestPositions();
  const bool raised = !rest.empty() && _IsPlay(node().Position(), rest[Match().DictCardImageIndex(node())]);
  // PlayCardButton is tried only for a raised card; its refusal also sends the card back.
  if (!raised || !Match().PlayCardButton(node())) _ReturnToHand();
}

void VeltoDragDropCard::_ReturnToHand() {
  ResetPostion();
  Match().SortingOrderCardInHandPlayer();
  Match().UpdatePassButton();
}

// Only height counts: on a canvas 1000 high, a drop 100 or more above the card's place is a play.
bool VeltoDragDropCard::_IsPlay(Vec2 currenPos, Vec2 DefaultPos) {
  return currenPos.y - DefaultPos.y >= kPlayHeight * Engine::Instance().viewport().CanvasSize().y;
}

void VeltoDragDropCard::ResetPostion() {
  Match().UpdateCardPicked();
  SceneComponent<VeltoShowCard>().SnapToFan();
}

}  // namespace tolvaret
