// Lays the human's cards out as a fan along the bottom of the table. Card object i always shows card i of the hand;
// the order is the match's business.
#pragma once

#include <vector>

#include "engine/scene.h"
#include "match/any_card.h"
#include "table/fan_geometry.h"

namespace tolvaret {

class VeltoShowCard final : public Component {
 public:
  explicit VeltoShowCard(Node& root);

  /// Lays the hand out again from the next frame on. Without `sortCard` the cards are also locked until the human's
  /// next turn, and `applySave` puts them in place at once.
  Routine TakeNewCard(bool firstTime, bool applySave, bool sortCard);
  /// Makes room for the card just dealt and turns it over. After the last one the hand is gathered and sorted.
  void UpdatePositionDealCard(bool end);
  Routine MoveToMiddle();
  /// Puts every card in its pose at once, also one that a layout has passed over because it was being dragged.
  void SnapToFan();
  /// The card objects stay where they are and take the faces of the new order.
  void UpdateImageCardAfterSort();
  /// Shows the other side of the hand and of the top card after a flip.
  static void UpdateImageCard();
  /// Does nothing while an earlier change of that card's face is pending.
  void SetSpriteAfter(const NodeRef& object, AnyCard card, float timeWait);
  static Vec2 GetScaleDefault(int count) { return Vec2(HandCardScale(count)); }

  /// Where each card rests, local to the hand's anchor.
  std::vector<Vec2> ListPositionCardStay;

 private:
  std::vector<CardPose> _MakePosition();
  static void _ShowFaces();
  void _ShowCard(float seconds);
  void _ShowCardDealCard(const std::vector<CardPose>& fan);
  Routine _DefaultPosition();

  static Routine _DoMoveAfter(NodeRef object, Vec2 position);
  static Routine _DoRotateAfter(NodeRef object, float angle);
  static Routine _FlipCardAfter(NodeRef object, float angle);
  Routine _SetSpriteAfter(NodeRef object, AnyCard card, float timeWait);

  NodeRef _PositionDealCardRight;  // its x is the gap between each half of the fan and the centre
  std::vector<NodeRef> _awaitingFace;
};

}  // namespace tolvaret
