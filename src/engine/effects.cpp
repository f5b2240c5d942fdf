/*
 * Moves, fades, turns and types with tweens and with routines that sleep between steps. Handles
 * are checked at each use, so a routine whose node is destroyed ends when it next touches it.
 */
#include "engine/effects.h"

#include <string>

#include "engine/engine.h"
#include "engine/utf8.h"
#include "engine/widgets/text.h"

namespace tolvaret {
namespace {

constexpr int kTwirlStep = 7;
constexpr double kTwirlStepTime = 0.025;
constexpr double kCharacterTime = 0.01;

}  // namespace

Routine HideAfter(NodeRef node, double seconds) {
  co_await Seconds(seconds);
  node->SetActive(false);
}

void FlyAndHide(const NodeRef& node, Vec2 to, float seconds) {
  node->SetActive(true);
  TweenWorldPosition(node, to, seconds).OnComplete([node] { node->SetActive(false); });
}

Routine FloatAway(NodeRef node, Drift drift) {
  TweenY(node, node->Position().y + drift.rise, drift.riseTime);
  if (drift.stay > 0) co_await Seconds(drift.stay);
  TweenOpacity(node, 0, drift.fade).With(Ease::InQuad);
  // Life counts from the start, so the stay is taken off: a life of 2 and a stay of 0.5 leave 1.5
  // seconds. A longer fade is cut short.
  co_await Seconds(drift.life - drift.stay);
  node->Destroy();
}

Routine Turn(NodeRef node, float degrees, float seconds) {
  for (;;) {
    co_await NextFrame();
    node->SetAngle(node->Angle() + degrees * Engine::Instance().DeltaTime() / seconds);
  }
}

Routine Twirl(NodeRef arrow, Vec3 rest, Vec3 axis, int wrap) {
  // With a wrap of 180 the angle runs 7, 14 and so on to 175, then 182 % 180 = 2.
  for (int angle = kTwirlStep;; angle = (angle + kTwirlStep) % wrap) {
    arrow->SetRotation(rest + axis * static_cast<float>(angle));
    co_await Seconds(kTwirlStepTime);
  }
}

Routine TypeOut(NodeRef text, std::string_view line, std::function<void(char32_t)> onTyped) {
  for (std::string_view untyped = line; !untyped.empty();) {
    const char32_t character = PopCharacter(untyped);
    // Cut after the bytes that PopCharacter has consumed so far.
    text->text().Set(std::string(line.substr(0, line.size() - untyped.size())));
    if (onTyped) onTyped(character);
    co_await Seconds(kCharacterTime);
  }
}

}  // namespace tolvaret
