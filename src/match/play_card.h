// A card of the human's hand under the finger: a tap lifts it and a second tap plays it. The static half answers for
// the whole hand which cards may be played, and greys the others.
#pragma once

#include <span>

#include "engine/scene.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoPlayCard final : public Component {
 public:
  explicit VeltoPlayCard(Node& node);

  void PickCard();

  /// Whether the human may lay this card on the top card.
  static bool CheckCanPlay(AnyCard card);
  /// Whether any card of the human's hand may be laid.
  static bool CardCanPick();
  /// Greys and disables the cards that may not be laid.
  static void EnableCardCanPlayGuide();
  /// Every card white and enabled.
  static void ResetDefaultCardGuide();
  /// Lowers the whole hand.
  static void ResetPostion();
  /// Where the fan wants each card; empty while the hand has changed and is not laid out yet.
  static std::span<const Vec2> RestPositions();

  /// Switches the tap and the drag of a card object.
  static void SetEnabled(const NodeRef& object, bool enabled);
  static void TintBadges(const NodeRef& object, Color tint);

 private:
  static void _Mark(const NodeRef& object, bool playable);
  static void _MoveUp(int index);
};

}  // namespace tolvaret
