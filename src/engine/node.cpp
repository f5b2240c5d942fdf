/*
 * Keeps the tree of nodes: finds them by name, moves them between parents and works out where they
 * lie. A parent owns its children and a child points back through _parent, so moving or destroying
 * a node goes through _Detach, which hands the ownership on. World places and stretched sizes are
 * not stored but worked out up the chain of parents when asked for.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/layouts.h"
#include "engine/scene.h"

namespace tolvaret {
NodeRef Node::Find(std::string_view path) const {
  NodeRef found = TryFind(path);
  if (!found) _Fail("has no node \"" + std::string(path) + "\"");
  return found;
}

NodeRef Node::TryFind(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // "menu/play" takes the nearest "menu" and looks for "play" below it at any depth; it does not
  // go back to another "menu" if that fails.
  Node* first = _Nearest(path.substr(0, slash));
  if (!first) return nullptr;
  return slash == std::string_view::npos ? NodeRef(*first) : first->TryFind(path.substr(slash + 1));
}

std::vector<NodeRef> Node::FindAll(std::string_view prefix) const {
  const auto numbered = [prefix](int number) { return std::string(prefix) + std::to_string(number); };
  // Numbers start at 0 or 1 and the first gap ends the list: slot1, slot2 and slot4 give two
  // nodes. With neither start, Find throws.
  int number = TryFind(numbered(0)) ? 0 : 1;
  std::vector<NodeRef> found{Find(numbered(number))};
  while (NodeRef next = TryFind(numbered(++number))) found.push_back(std::move(next));
  return found;
}

Node* Node::_Nearest(std::string_view name) const {
  std::vector<const Node*> queue{this};
  // Goes level by level, so a shallow match wins over a deep one. An index survives the growth of
  // the queue, which an iterator might not.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_p.name == name) return child.get();
      if (!child->_children.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

NodeRef Node::AddChild(NodeProperties properties) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(properties)));
  child._parent = this;
  return child;
}

NodeRef Node::Instantiate(std::string_view templateName) {
  return Engine::Instance().assets().layouts().Template(templateName).Build(*this);
}

void Node::SetParent(const NodeRef& parent) {
  // Checked before anything moves: a node put below itself would cut its whole branch off the
  // tree.
  for (const Node* above = &*parent; above; above = above->_parent) {
    if (above == this) _Fail("cannot be put under itself");
  }
  // Measured under the old parent, so that the node can be put back in the same place under the
  // new one. Scale and turn are corrected too: going from a parent scaled by 2 to one scaled by 1
  // doubles the scale.
  const Vec2 place = WorldPosition();
  const Affine from = _parent->WorldTransform();
  const Affine to = parent->WorldTransform();

  parent->_children.push_back(_Detach());
  _parent = &*parent;
  SetWorldPosition(place);
  _p.scale *= from.AxisLengths() / to.AxisLengths();
  _p.rotation.z += from.Angle() - to.Angle();
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = _Detach();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void Node::Destroy() {
  if (!Alive()) return;
  _ExpireAll();
  // The engine's list takes ownership, so the object is still there for the next line. _parent is
  // cleared last because _Detach needs it.
  Engine::Instance()._destroyed.push_back(_Detach());
  _parent = nullptr;
}

std::unique_ptr<Node> Node::_Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::_ExpireAll() {
  Expire();
  for (const auto& component : _components) component->Expire();
  for (const auto& child : _children) child->_ExpireAll();
}

void Node::SetWorldPosition(Vec2 position) {
  _p.position = (_parent ? _parent->WorldTransform().Inverse() * position : position) - _AnchorPoint();
}

Vec2 Node::Size() const {
  if (!_parent || !(_p.stretch.x || _p.stretch.y)) return _p.size;
  // On a stretched axis the size is a difference: -40 in a parent of 200 gives 160.
  return _p.size + _parent->Size() * Vec2(_p.stretch);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * _p.pivot, size * (1.f - _p.pivot)};
}

Vec2 Node::_AnchorPoint() const {
  // Anchors run from -1 to 1 and become fractions: (-1, 1) is the parent's top left corner.
  return _p.anchor && _parent ? _parent->LocalRect().At((*_p.anchor + 1.f) * 0.5f) : Vec2(0);
}

Affine Node::LocalTransform() const {
  // A zero on either axis makes both 1, so the scale does not flatten the map.
  Affine map = Affine::Scaling(_p.scale.x == 0 || _p.scale.y == 0 ? Vec2(1) : _p.scale);
  if (_p.rotation.z != 0) map = Affine::Rotation(_p.rotation.z) * map;
  if (_p.rotation.x != 0 || _p.rotation.y != 0) {
    // A turn out of the plane only narrows: 60 degrees about y halves the width, as cos 60 is 0.5.
    map = Affine::Scaling({Direction(_p.rotation.y).x, Direction(_p.rotation.x).x}) * map;
  }
  map.origin = _p.position + _AnchorPoint();
  return map;
}

Affine Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

bool Node::Visible() const { return Shown() && (!_parent || _parent->Visible()); }

Component& Node::_Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  Engine::Instance()._Introduce(added);
  return added;
}

Image& Node::image() const { return Get<Image>(); }
Text& Node::text() const { return Get<Text>(); }
Button& Node::button() const { return Get<Button>(); }
ScrollView& Node::scrollView() const { return Get<ScrollView>(); }
Animator& Node::animator() const { return Get<Animator>(); }

void Node::_Fail(const std::string& problem) const {
  throw std::runtime_error(std::string(_p.source) + ": \"" + _p.name + "\" " + problem);
}

}  // namespace tolvaret
