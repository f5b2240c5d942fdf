// A piece of behaviour or of appearance on a node: the base of every widget and of every scene object of the game.
#pragma once

#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace tolvaret {

class Renderer;

/// Made by Node::Add. The components of a scene are all constructed first, then all get OnCreate, then all OnStart,
/// each time in the order they were added; one that is added later gets both at once. A component, with its routines,
/// ends with its node. Hiding the node does not stop it.
class Component : public Tracked {
 public:
  explicit Component(Node& node) : _node(node) {}
  virtual ~Component() = default;

  Node& node() const { return _node; }

  /// Runs the routine up to its first wait, or, if it was stopped, from where it stood up to its next.
  Routine Start(Routine routine);

  virtual void OnCreate() {}
  virtual void OnStart() {}
  /// Every frame, while SetUpdating is on.
  virtual void Update() {}
  virtual void Draw(Renderer& /*renderer*/, const Affine& /*transform*/, Color /*tint*/) const {}

 protected:
  void SetUpdating(bool updating);
  /// See Node::Find and Node::FindAll.
  NodeRef Find(std::string_view path) const;
  std::vector<NodeRef> FindAll(std::string_view prefix) const;

 private:
  friend class Node;
  friend class Engine;
  Node& _node;
  bool _updating = false;
  bool _onUpdateList = false;
};

}  // namespace tolvaret
