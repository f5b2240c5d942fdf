// The menu's two panes, which slide in from the screen's edges whenever it opens.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoTopPaneMainMenu final : public Component {
 public:
  explicit VeltoTopPaneMainMenu(Node& node) : Component(node), _topPane(Find("top-pane")) {}

  void OnStart() override;

 private:
  NodeRef _topPane;
};

class VeltoBotPaneMainMenu final : public Component {
 public:
  explicit VeltoBotPaneMainMenu(Node& node) : Component(node), _botPane(Find("bottom-pane")) {}

  void OnStart() override;

 private:
  NodeRef _botPane;
};

}  // namespace tolvaret
