// Lets a card of the human's hand be dragged, and plays it when it is let go far enough above its place.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoDragDropCard final : public Component {
 public:
  explicit VeltoDragDropCard(Node& node);

  /// Puts the card back, if it is being dragged, and lets go of the pointer.
  void Cancel();

 private:
  void _Begin();
  void _End();
  static void _ReturnToHand();
  static bool _IsPlay(Vec2 currenPos, Vec2 DefaultPos);
  static void ResetPostion();
};

}  // namespace tolvaret
