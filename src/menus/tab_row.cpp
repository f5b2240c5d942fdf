/*
 * Reports taps on a row of tabs by number and repaints the whole row when its owner marks one.
 */
#include "menus/tab_row.h"

namespace tolvaret {
namespace {

constexpr Color kInk = Color::Rgb(36, 26, 61);
constexpr Color kCream = Color::Rgb(255, 246, 227);

}  // namespace

TabRow::TabRow(const NodeRef& parent, Style style, const std::function<void(int)>& onTap)
    : _tabs(parent->FindAll("tab")), _style(style) {
  // Each handler holds copies of onTap and i, because the reference may be gone once the
  // constructor returns.
  for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->button().OnClick = [onTap, i] { onTap(i); };
}

void TabRow::Mark(int chosen) const {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    // A number that matches no tab leaves the whole row unmarked and enabled.
    const bool isChosen = i == chosen;
    _tabs[i]->image().SetPicture(isChosen ? _style.chosen : _style.normal);
    _tabs[i]->button().SetEnabled(!isChosen || _style.chosenTakesTaps);
    for (const auto& label : _tabs[i]->Children()) label->SetTint(isChosen ? kInk : kCream);
  }
}

}  // namespace tolvaret
