/*
 * Keeps the pressed state and the time of its last change, from which the drawn scale is worked
 * out whenever it is asked for.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/engine.h"

namespace tolvaret {

Button::Button(Node& node, bool gives) : Component(node), _gives(gives) { node.SetBlocks(true); }

void Button::SetPressed(bool pressed) {
  // Repeating the current state neither restarts the animation nor calls OnPress again.
  if (std::exchange(_pressed, pressed) == pressed) return;
  _changedAt = Engine::Instance().Now();
  if (OnPress) OnPress(pressed);
}

float Button::Give() const {
  constexpr float kPressedScale = 0.93f, kSinkSeconds = 0.06f, kRiseSeconds = 0.2f;
  const float since = ToSeconds(Engine::Instance().Now() - _changedAt);
  if (!_gives) return 1;
  // Halfway through the sinking, after 0.03 seconds, this gives 0.965.
  if (_pressed) return std::lerp(1.f, kPressedScale, std::min(since / kSinkSeconds, 1.f));
  return std::lerp(kPressedScale, 1.f, Eased(Ease::OutBack, std::min(since / kRiseSeconds, 1.f)));
}

}  // namespace tolvaret
