// Two small table effects: a sign that grows in the centre in the colour in play, and the "+N" that rises from a seat
// that takes cards.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoGamePlayEffect final : public Component {
 public:
  explicit VeltoGamePlayEffect(Node& root);

  Routine SkipCenter() { return _Flash(_SkipCenterImage); }
  Routine DrawTwoCenter() { return _Flash(_DrawTwoCenterImage); }
  Routine ReverseCenter() { return _Flash(_ReverseCenterImage); }
  /// The count is made under `parent`, where `position` is on the screen.
  static Routine EffectCountCard(NodeRef parent, NodeRef position, int cardPlus);

 private:
  Routine _Flash(NodeRef icon);
  static Routine _ShowOff(NodeRef icon);
  void _SetColorForImage();

  NodeRef _SkipCenterImage, _DrawTwoCenterImage, _ReverseCenterImage;
};

}  // namespace tolvaret
