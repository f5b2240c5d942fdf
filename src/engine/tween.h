// Tweens move one property of a node from where it stands to a target.
//
//   TweenScale(coin, 1.8f, 1).With(Ease::OutBack).OnComplete([this] { _Burst(); });
//
// A new tween of a property takes over from the running one, which ends where it stands without its completion. A tween
// ends silently with its node.
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/game_time.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace tolvaret {

class Tween {
 public:
  /// How a property is read and written. Tweens of the same `slot` replace each other.
  struct Property {
    enum class Slot { Position, Scale, Rotation, Tint, Opacity, Fill } slot;
    glm::vec4 (*get)(const Node&);
    void (*set)(Node&, glm::vec4);
  };

  Tween(Node& node, const Property& property, glm::vec4 to, float seconds);
  /// Ease::OutQuad unless said otherwise.
  Tween& With(Ease ease);
  Tween& OnComplete(std::function<void()> completion);

 private:
  friend class Tweener;
  void _Advance(Micros step);

  NodeRef _node;  // emptied when the tween is over
  const Property* _property;
  glm::vec4 _from, _to;
  Micros _elapsed = 0, _duration;
  Ease _ease = Ease::OutQuad;
  std::function<void()> _completion;
};

/// Owns and steps the running tweens.
class Tweener {
 public:
  Tween& Add(Node& node, const Tween::Property& property, glm::vec4 to, float seconds);
  void Step(Micros step);
  void Kill(const Node& node);
  void Complete(const Node& node);

 private:
  std::vector<std::unique_ptr<Tween>> _tweens;
};

Tween& TweenPosition(const NodeRef& node, Vec2 to, float seconds);
Tween& TweenWorldPosition(const NodeRef& node, Vec2 to, float seconds);
Tween& TweenY(const NodeRef& node, float to, float seconds);
Tween& TweenScale(const NodeRef& node, Vec2 to, float seconds);
Tween& TweenScale(const NodeRef& node, float to, float seconds);
/// To the given angles about x, y and z, each by the shortest way.
Tween& TweenRotation(const NodeRef& node, Vec3 to, float seconds);
/// To the given angle in the plane, the whole way even beyond 360 degrees.
Tween& TweenSpin(const NodeRef& node, float to, float seconds);
Tween& TweenTint(const NodeRef& node, Color to, float seconds);
/// The alpha of the node's own picture or text.
Tween& TweenAlpha(const NodeRef& node, float to, float seconds);
/// The alpha of the node and everything under it.
Tween& TweenOpacity(const NodeRef& node, float to, float seconds);
Tween& TweenFill(const NodeRef& node, float to, float seconds);

/// Ends the node's tweens where they stand.
void KillTweens(const NodeRef& node);
/// Jumps the node's tweens to their end and runs their completions.
void CompleteTweens(const NodeRef& node);

}  // namespace tolvaret
