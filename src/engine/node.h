// One object of the scene tree: a named rectangle with a transform, components and children.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace tolvaret {

class Animator;
class Button;
class Image;
class ScrollView;
class Text;

/// The plain values of a node, as a layout gives them.
struct NodeProperties {
  std::string name;
  std::string control;
  Vec2 position{}, scale{1, 1}, size{}, pivot{0.5f, 0.5f};
  Vec3 rotation{};
  std::optional<Vec2> anchor;  // a point of the parent's rectangle, -1 to 1 each way, that `position` counts from
  glm::bvec2 stretch{};        // along these axes `size` is added to the parent's size
  Color tint, groupTint;
  std::optional<int> order;
  bool active = true;
  bool blocks = false;      // takes the taps meant for what lies under it
  bool clips = false;       // its children show only inside its rectangle
  std::string_view source;  // the layout file, for error messages
};

class Node final : public Tracked {
 public:
  explicit Node(NodeProperties properties = {}) : _p(std::move(properties)) {}

  const std::string& Name() const { return _p.name; }
  void SetName(std::string name) { _p.name = std::move(name); }
  /// The name under which the driver taps this node, such as "mode.NORMAL"; empty for most.
  const std::string& Control() const { return _p.control; }
  void SetControl(std::string control) { _p.control = std::move(control); }

  // The tree.

  Node* Parent() const { return _parent; }
  std::span<const std::unique_ptr<Node>> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  NodeRef Child(int index) const { return *_children.at(index); }
  /// The nearest descendant of that name; "a/b" looks for b under a. Throws with file and name when there is none.
  NodeRef Find(std::string_view path) const;
  /// The same, but empty when there is none.
  NodeRef TryFind(std::string_view path) const;
  /// The descendants called prefix + "0", prefix + "1" and so on (from "1" if there is no "0"); at least one.
  std::vector<NodeRef> FindAll(std::string_view prefix) const;
  NodeRef AddChild(NodeProperties properties = {});
  /// Makes a copy of a layout template as the last child.
  NodeRef Instantiate(std::string_view templateName);
  /// Becomes the last child of `parent`, keeping its place, size and angle on the screen.
  void SetParent(const NodeRef& parent);
  void SetSiblingIndex(int index);
  /// Takes the node and everything under it out of the tree at once.
  void Destroy();

  // The transform. "World" is the canvas.

  Vec2 Position() const { return _p.position; }
  void SetPosition(Vec2 position) { _p.position = position; }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 Scale() const { return _p.scale; }
  /// Scale 0 hides the node and blocks its taps.
  void SetScale(Vec2 scale) { _p.scale = scale; }
  void SetScale(float scale) { _p.scale = {scale, scale}; }
  /// Degrees about x, y and z. The turn about z comes first; those about x and y then show as a squash.
  Vec3 Rotation() const { return _p.rotation; }
  void SetRotation(Vec3 degrees) { _p.rotation = degrees; }
  /// The angle in the plane, from 0 up to 360.
  float Angle() const { return WrapDegrees(_p.rotation.z); }
  void SetAngle(float degrees) { _p.rotation = {0, 0, degrees}; }
  Vec2 Size() const;
  void SetSize(Vec2 size) { _p.size = size; }
  /// The node's rectangle around its pivot.
  Rect LocalRect() const;
  /// Scale 0 counts as 1 here, so that things can be placed inside a hidden panel.
  Affine LocalTransform() const;
  Affine WorldTransform() const;

  // The look.

  bool Active() const { return _p.active; }
  void SetActive(bool active) { _p.active = active; }
  /// Active and not at scale 0, whatever its ancestors are.
  bool Shown() const { return _p.active && _p.scale.x != 0 && _p.scale.y != 0; }
  /// Shown, with all its ancestors.
  bool Visible() const;
  /// The colour of the node's own picture or text.
  Color Tint() const { return _p.tint; }
  void SetTint(Color tint) { _p.tint = tint; }
  /// Multiplies the colour of the node and of everything under it.
  Color GroupTint() const { return _p.groupTint; }
  void SetGroupTint(Color tint) { _p.groupTint = tint; }
  /// Higher orders are drawn later, equal ones in tree order. A node without an order inherits its parent's.
  std::optional<int> Order() const { return _p.order; }
  void SetOrder(std::optional<int> order) { _p.order = order; }
  bool Clips() const { return _p.clips; }

  // The pointer.

  bool Blocks() const { return _p.blocks; }
  void SetBlocks(bool blocks) { _p.blocks = blocks; }
  /// The pointer passes through an untouchable node and everything under it.
  bool Touchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }

  // Components.

  /// Makes a T(node, args...).
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(_Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }
  template <class T>
  T* TryGet() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws with file and name when there is none.
  template <class T>
  T& Get() const {
    if (T* found = TryGet<T>()) return *found;
    _Fail(std::string("has no component ") + typeid(T).name());
  }
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  Image& image() const;
  Text& text() const;
  Button& button() const;
  ScrollView& scrollView() const;
  Animator& animator() const;

 private:
  Component& _Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> _Detach();
  Vec2 _AnchorPoint() const;
  Node* _Nearest(std::string_view name) const;
  void _ExpireAll();
  [[noreturn]] void _Fail(const std::string& problem) const;

  NodeProperties _p;
  bool _touchable = true;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tolvaret
