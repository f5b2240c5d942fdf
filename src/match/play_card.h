// A card of the human's hand under the finger: a tap lifts it and a second tap plays it. The static half answers for
// the whole hand which cards may be played, and greys the others.
#pragma once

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
  /// Greys and disables the cards that may not be laid. True when some card may.
  static bool EnableCardCanPlayGuide();
  /// Every card white and enabled.
  static void ResetDefaultCardGuide();
  /// Lowers the whole hand.
  static void ResetPostion();

  /// Switches the tap and the drag of a card object.
  static void SetEnabled(const NodeRef& object, bool enabled);
  static void TintBadges(const NodeRef& object, Color tint);

 private:
  static void _MoveUp(int index);
};

}  // namespace tolvaret
