// What is on the screen at one moment, back to front. Drawing and hit-testing both go by it, so they always agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace tolvaret {

class Renderer;

/// Valid until the tree changes.
class DisplayList {
 public:
  explicit DisplayList(Node& root);

  void Draw(Renderer& renderer) const;
  /// The topmost node at the point that takes the pointer, even if its button is disabled.
  NodeRef HitTest(Vec2 point) const;

  /// Whether a tap somewhere would reach the node now.
  bool Reachable(const Node& node) const;
  /// A point at which a tap would reach that control now.
  std::optional<Vec2> Locate(std::string_view control) const;
  /// The names of all controls that a tap would reach now.
  std::vector<std::string> Controls() const;
  std::vector<std::string> Texts() const;

 private:
  struct Item {
    Node* node;
    Affine transform;
    Affine drawn;  // the same with the give of pressed buttons, which must not move their edges from under the finger
    Rect clip;
    Color tint;
    int order;
    bool touchable;
  };

  void _Collect(Node& node, const Item& parent);
  const Item* _TopAt(Vec2 point) const;
  std::optional<Vec2> _Reach(const Item& item) const;

  std::vector<Item> _items;
};

}  // namespace tolvaret
