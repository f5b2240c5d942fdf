/*
 * Moves one property of a node from its present value to a target over time. The functions at the
 * end hand a tween to the engine's Tweener, whose Step advances it until it reaches the target,
 * runs its completion and drops it. Values of every kind travel as four floats through the get and
 * set of a property. An empty node handle marks a tween as over, whether it has finished, was
 * killed, gave way to another of the same slot or lost its node.
 */
#include "engine/tween.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/widgets/image.h"

namespace tolvaret {
namespace {

using Value = glm::vec4;
using Slot = Tween::Property::Slot;

Value ValueOf(Vec2 v) { return {v, 0, 0}; }
Value ValueOf(Color c) { return {c.r, c.g, c.b, c.a}; }

constexpr Tween::Property kPosition{Slot::Position, [](const Node& node) { return ValueOf(node.Position()); },
                                    [](Node& node, Value v) { node.SetPosition(v); }};
// Shares its slot with kPosition and kY, so starting one of the three on a node ends a running
// tween of the others there.
constexpr Tween::Property kWorldPosition{Slot::Position, [](const Node& node) { return ValueOf(node.WorldPosition()); },
                                         [](Node& node, Value v) { node.SetWorldPosition(v); }};
constexpr Tween::Property kY{Slot::Position, [](const Node& node) { return Value(node.Position().y); },
                             [](Node& node, Value v) {
                               // Reads x afresh at each step, so whatever else moves the node
                               // sideways keeps its effect. A single number fills all four floats
                               // of a Value, and only the first is used here.
                               node.SetPosition({node.Position().x, v.x});
                             }};
constexpr Tween::Property kScale{Slot::Scale, [](const Node& node) { return ValueOf(node.Scale()); },
                                 [](Node& node, Value v) { node.SetScale(Vec2(v)); }};
constexpr Tween::Property kRotation{Slot::Rotation, [](const Node& node) { return Value(node.Rotation(), 0); },
                                    [](Node& node, Value v) { node.SetRotation(v); }};
constexpr Tween::Property kTint{Slot::Tint, [](const Node& node) { return ValueOf(node.Tint()); },
                                [](Node& node, Value v) {
                                  node.SetTint({v.r, v.g, v.b, v.a});
                                }};
constexpr Tween::Property kAlpha{Slot::Tint, [](const Node& node) { return Value(node.Tint().a); },
                                 [](Node& node, Value v) { node.SetTint(node.Tint().WithAlpha(v.x)); }};
constexpr Tween::Property kOpacity{Slot::Opacity, [](const Node& node) { return Value(node.GroupTint().a); },
                                   [](Node& node, Value v) { node.SetGroupTint(node.GroupTint().WithAlpha(v.x)); }};
constexpr Tween::Property kFill{Slot::Fill, [](const Node& node) { return Value(node.image().FillAmount()); },
                                [](Node& node, Value v) { node.image().SetFillAmount(v.x); }};

Tween& Begin(const NodeRef& node, const Tween::Property& property, Value to, float seconds) {
  return Engine::Instance().tweener().Add(*node, property, to, seconds);
}

}  // namespace

Tween::Tween(Node& node, const Property& property, glm::vec4 to, float seconds)
    : _node(node), _property(&property), _from(property.get(node)), _to(to), _duration(ToMicros(seconds)) {}

Tween& Tween::With(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
  _completion = std::move(completion);
  return *this;
}

void Tween::_Advance(Micros step) {
  // Read again at the first step: the node may have been placed or re-parented since the tween was made.
  if (_elapsed == 0) _from = _property->get(*_node);
  _elapsed += step;
  if (_elapsed < _duration) {
    _property->set(*_node, glm::mix(_from, _to, Eased(_ease, ToSeconds(_elapsed) / ToSeconds(_duration))));
    return;
  }
  // The handle is emptied before the completion runs, so the completion can start a tween of the
  // same slot on this node or call CompleteTweens without meeting this one again. Setting _to
  // itself makes the end exact. A duration of 0 comes straight here at the first step, and the
  // division above is never reached.
  _property->set(*std::exchange(_node, nullptr), _to);
  if (_completion) _completion();
}

Tween& Tweener::Add(Node& node, const Tween::Property& property, glm::vec4 to, float seconds) {
  for (const auto& tween : _tweens) {
    // The replaced tween stays where it is, is only emptied, and never runs its completion.
    // Erasing it here would shift the elements under the loops of Step and Complete when a
    // completion calls Add.
    if (tween->_node.Get() == &node && tween->_property->slot == property.slot) tween->_node = nullptr;
  }
  // Each tween has its own allocation, so the returned reference survives the growth of the
  // vector, but not the erasure in Step once the tween is over.
  return *_tweens.emplace_back(std::make_unique<Tween>(node, property, to, seconds));
}

// Completions add tweens, so these loops go by index and leave the newcomers to the next frame.

void Tweener::Step(Micros step) {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    if (_tweens[i]->_node) _tweens[i]->_Advance(step);
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->_node; });
}

void Tweener::Complete(const Node& node) {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // A step of the whole duration reaches the end from anywhere: a tween of 0.5 s that stands at
    // 0.2 s gets to 0.7 s, takes its target value and runs its completion.
    if (_tweens[i]->_node.Get() == &node) _tweens[i]->_Advance(_tweens[i]->_duration);
  }
}

// Leaves the properties at the values they have reached and runs no completion.
void Tweener::Kill(const Node& node) {
  for (const auto& tween : _tweens) {
    if (tween->_node.Get() == &node) tween->_node = nullptr;
  }
}

Tween& TweenPosition(const NodeRef& node, Vec2 to, float seconds) {
  return Begin(node, kPosition, ValueOf(to), seconds);
}

Tween& TweenWorldPosition(const NodeRef& node, Vec2 to, float seconds) {
  return Begin(node, kWorldPosition, ValueOf(to), seconds);
}

Tween& TweenY(const NodeRef& node, float to, float seconds) { return Begin(node, kY, Value(to), seconds); }

Tween& TweenScale(const NodeRef& node, Vec2 to, float seconds) { return Begin(node, kScale, ValueOf(to), seconds); }

Tween& TweenScale(const NodeRef& node, float to, float seconds) { return TweenScale(node, Vec2(to), seconds); }

Tween& TweenRotation(const NodeRef& node, Vec3 to, float seconds) {
  // The node takes the equal angles that lie nearest the target, so the tween ends on exactly the numbers asked for.
  const Vec3 from = node->Rotation();
  // Works on each axis alone: from 350 to 10, the difference of -340 rounds to -1 turn, so the
  // node is set to -10 and turns 20 degrees forward instead of 340 back. It is set on the node
  // because the first step reads the start from there.
  node->SetRotation(from + 360.f * glm::round((to - from) / 360.f));
  return Begin(node, kRotation, Value(to, 0), seconds);
}

// Goes through the plain numbers, unlike TweenRotation, so from 0 to 720 makes two full turns.
// Angles about x and y run to 0 along the way.
Tween& TweenSpin(const NodeRef& node, float to, float seconds) {
  return Begin(node, kRotation, {0, 0, to, 0}, seconds);
}

Tween& TweenTint(const NodeRef& node, Color to, float seconds) { return Begin(node, kTint, ValueOf(to), seconds); }

Tween& TweenAlpha(const NodeRef& node, float to, float seconds) { return Begin(node, kAlpha, Value(to), seconds); }

Tween& TweenOpacity(const NodeRef& node, float to, float seconds) { return Begin(node, kOpacity, Value(to), seconds); }

Tween& TweenFill(const NodeRef& node, float to, float seconds) { return Begin(node, kFill, Value(to), seconds); }

void KillTweens(const NodeRef& node) {
  if (node) Engine::Instance().tweener().Kill(*node);
}

void CompleteTweens(const NodeRef& node) {
  if (node) Engine::Instance().tweener().Complete(*node);
}

}  // namespace tolvaret
