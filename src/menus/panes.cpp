#include "menus/panes.h"

namespace tolvaret {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kTopStartPosition{233, 450};
constexpr Vec2 kTopStayPosition{233, 324};
constexpr float kBottomStartDepth = 1.3f;  // in heights of the pane

}  // namespace

void VeltoTopPaneMainMenu::OnStart() {
  _topPane->SetPosition(kTopStartPosition);
  TweenPosition(_topPane, kTopStayPosition, kSlideSeconds);
}

// The pane is anchored to the bottom edge, so it stays against it when the window changes shape.
void VeltoBotPaneMainMenu::OnStart() {
  const float height = _botPane->Size().y;
  _botPane->SetPosition({_botPane->Position().x, -kBottomStartDepth * height});
  TweenY(_botPane, height * _botPane->Scale().y / 2, kSlideSeconds);
}

}  // namespace tolvaret
