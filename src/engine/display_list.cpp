/*
 * Flattens the shown part of a node tree into one list, parents before children, then sorts it by
 * order, so that what comes later lies on top. Drawing walks the list forwards and hit-testing
 * backwards. Questions about controls go through _Reach, which probes points with that same hit
 * test, so a covered control counts as out of reach. The items keep plain pointers to the nodes.
 */
#include "engine/display_list.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_handler.h"
#include "engine/widgets/text.h"

namespace tolvaret {
namespace {

/// A control answers unless all of its handlers are switched off.
bool Answers(const Node& node) {
  const auto* button = node.TryGet<Button>();
  const auto* drag = node.TryGet<DragHandler>();
  return (!button && !drag) || (button && button->Enabled()) || (drag && drag->Enabled());
}

}  // namespace

DisplayList::DisplayList(Node& root) {
  _items.reserve(256);
  _Collect(root, {.clip = root.LocalRect(), .order = 0, .touchable = true});
  // Stable, so that nodes of equal order keep tree order: a child stays above its parent and a
  // later sibling above an earlier one.
  std::ranges::stable_sort(_items, {}, &Item::order);
}

// The parent is the caller's local item, not an element of _items, so it survives growth of the
// list.
void DisplayList::_Collect(Node& node, const Item& parent) {
  if (!node.Shown()) return;
  const Affine local = node.LocalTransform();
  Item item{&node,
            parent.transform * local,
            parent.drawn * local,
            parent.clip,
            parent.tint * node.GroupTint(),
            node.Order().value_or(parent.order),
            parent.touchable && node.Touchable()};
  if (const Button* button = node.Blocks() ? node.TryGet<Button>() : nullptr) {
    item.drawn = item.drawn * Affine::Scaling(Vec2(button->Give()));
  }
  // A node that is left out still hands its transform, clip and tint to its children.
  if (node.Blocks() || !node.Components().empty()) _items.push_back(item);

  // Narrowed only after the item is stored: a node clips its children, not itself.
  if (node.Clips()) item.clip = item.clip.Intersection(item.transform.Bounds(node.LocalRect()));
  for (const auto& child : node.Children()) _Collect(*child, item);
}

void DisplayList::Draw(Renderer& renderer) const {
  std::optional<Rect> clip;
  for (const Item& item : _items) {
    const Color tint = item.tint * item.node->Tint();
    if (tint.a <= 0 || item.clip.Empty()) continue;
    if (clip != item.clip) renderer.SetClip(clip.emplace(item.clip));
    for (const auto& component : item.node->Components()) component->Draw(renderer, item.drawn, tint);
  }
}

NodeRef DisplayList::HitTest(Vec2 point) const {
  const Item* top = _TopAt(point);
  return top ? NodeRef(*top->node) : nullptr;
}

const DisplayList::Item* DisplayList::_TopAt(Vec2 point) const {
  const auto top = std::find_if(_items.rbegin(), _items.rend(), [point](const Item& item) {
    // Whether a button is enabled is not asked, so a disabled one still shields what lies beneath.
    return item.touchable && item.node->Blocks() && item.clip.Contains(point) &&
           item.node->LocalRect().Contains(item.transform.Inverse() * point);
  });
  return top == _items.rend() ? nullptr : &*top;
}

bool DisplayList::Reachable(const Node& node) const {
  const auto item = std::ranges::find(_items, &node, &Item::node);
  return item != _items.end() && _Reach(*item);
}

std::optional<Vec2> DisplayList::Locate(std::string_view control) const {
  for (const Item& item : _items) {
    if (item.node->Control() != control) continue;
    if (const auto point = _Reach(item)) return point;
  }
  return std::nullopt;
}

// Tries the centre, then rows from the top down. Of several free points in a row the middle one is the safest, since
// whatever covers the rest may be moving.
std::optional<Vec2> DisplayList::_Reach(const Item& item) const {
  constexpr int kRows = 8, kColumns = 32;
  if (!item.touchable || !item.node->Blocks() || !Answers(*item.node)) return std::nullopt;

  const Rect rect = item.node->LocalRect();
  // Compared by address, so the item must be an element of _items, not a copy.
  if (const Vec2 centre = item.transform * rect.Centre(); _TopAt(centre) == &item) return centre;
  std::vector<Vec2> free;
  // Row 2 comes first, at 1 - 2.5 / 8 = 0.6875 of the height; the outermost rows come last.
  for (const int row : {2, 1, 3, 4, 5, 6, 0, 7}) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 point = item.transform * rect.At({(column + 0.5f) / kColumns, 1 - (row + 0.5f) / kRows});
      if (_TopAt(point) == &item) free.push_back(point);
    }
    if (!free.empty()) return free[free.size() / 2];
  }
  return std::nullopt;
}

std::vector<std::string> DisplayList::Controls() const {
  std::vector<std::string> names;
  for (const Item& item : _items) {
    const std::string& name = item.node->Control();
    // _Reach goes last because it may cost 1 + 8 * 32 = 257 hit tests.
    if (!name.empty() && std::ranges::find(names, name) == names.end() && _Reach(item)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> DisplayList::Texts() const {
  std::vector<std::string> texts;
  for (const Item& item : _items) {
    const auto* text = item.node->TryGet<Text>();
    if (!text || text->Value().empty() || item.tint.a * item.node->Tint().a <= 0) continue;
    // Judged by the extent of the text; being covered by another node does not count.
    if (!item.clip.Intersection(item.transform.Bounds(text->Extent())).Empty()) texts.push_back(text->Value());
  }
  return texts;
}

}  // namespace tolvaret
