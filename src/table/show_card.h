// Lays the human's cards out as a fan along the bottom of the table. Card object i always shows card i of the hand;
// the order is the match's business.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "engine/scene.h"
#include "table/fan_geometry.h"

namespace tolvaret {

class VeltoGamePlayManager;

class VeltoShowCard final : public Component {
 public:
  explicit VeltoShowCard(Node& root);
  void OnCreate() override;

  /// Lays the hand out again from the next frame on. Without `sortCard` the cards are also locked until the human's
  /// next turn, and `applySave` puts them in place at once.
  Routine TakeNewCard(bool firstTime, bool applySave, bool sortCard);
  /// Makes room for the card just dealt and turns it over. After the last one the hand is gathered and sorted.
  void UpdatePositionDealCard(bool end);
  Routine MoveToMiddle();
  /// The card objects stay where they are and take the faces of the new order.
  void UpdateImageCardAfterSort();
  /// Shows the other side of the hand and of the top card after a flip.
  void UpdateImageCard();
  /// Does nothing while an earlier change of that card's face is pending.
  void SetSpriteAfter(const NodeRef& object, std::string picture, float timeWait);
  static Vec2 GetScaleDefault(int count) { return Vec2(HandCardScale(count)); }

  /// Where each card rests, local to the hand's anchor.
  std::vector<Vec2> ListPositionCardStay;

 private:
  const std::vector<NodeRef>& _Objects() const;
  std::vector<CardPose> _MakePosition();
  void _ShowFaces();
  void _FanOut(float seconds);
  void _ShowCard(bool applySave);
  Routine _ShowCard();
  void _ShowCardDealCard();
  void _RevealDealtCards();
  Routine _DefaultPosition();

  Routine _DoMoveAfter(NodeRef object, Vec2 position, float timeWait, float timeMove);
  Routine _DoRotateAfter(NodeRef object, float angle, float timeWait, float timeRotate);
  Routine _FlipCardAfter(NodeRef object, float angle, float timeWait, float timeFlip);
  Routine _SetSpriteAfter(NodeRef object, std::string picture, float timeWait);
  Routine _UpdateIconAfter(NodeRef object, std::optional<VeltoMorvaCard> card, float timeWait);

  VeltoGamePlayManager* _VeltoGamePlayManager = nullptr;
  NodeRef _PositionDealCardRight;
  std::vector<NodeRef> _awaitingFace;
};

}  // namespace tolvaret
