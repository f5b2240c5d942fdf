/*
 * Shows or hides the arrow's node, stopping the old twirl before a new one starts so that two
 * never turn it at once.
 */
#include "menus/guide_arrow.h"

#include "engine/effects.h"
#include "engine/node.h"

namespace tolvaret {

void GuideArrow::Show(bool shown) {
  node().SetActive(shown);
  _swing.Stop();
  if (shown) _swing = Start(_points == Points::Down ? _RotationHorizontal() : _RotationVertical());
}

Routine GuideArrow::_RotationHorizontal() { return Twirl(node(), {0, 0, 0}, {0, 1, 0}); }

Routine GuideArrow::_RotationVertical() { return Twirl(node(), {0, 0, 90}, {1, 0, 0}); }

}  // namespace tolvaret
