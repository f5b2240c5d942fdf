/*
 * Shows a screen until its button or the back key closes it, then plays its way out and destroys
 * the node.
 */
#include "platform/overlay.h"

#include <utility>

#include "engine/scene.h"

namespace tolvaret::platform {

Overlay::Overlay(Node& node) : Component(node) {
  node.SetScale(1);
  node.animator().SetTrigger("Show");
  Find("close")->button().OnClick = [this] { Close(); };
  Engine::Instance().input().CaptureBackKey(*this, [this] { Close(); });
}

void Overlay::Close() {
  // A second call finds _open false, so the key is released just once.
  if (!std::exchange(_open, false)) return;
  Engine::Instance().input().ReleaseBackKey();
  Start(_Leave());
  OnClosed();
}

Routine Overlay::_Leave() {
  node().animator().SetTrigger("Hide");
  while (node().Shown()) co_await NextFrame();
  node().Destroy();
}

}  // namespace tolvaret::platform
