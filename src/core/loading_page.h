// The first scene: wakes the web client, loads the bundles, shows the title and opens the menu.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/per_run.h"

namespace tolvaret {

/// What the loading page learns from the bundles. It outlives the page.
struct SceneNames : PerRun<SceneNames> {
  std::string play, menu;
};

class VeltoLoadingPage final : public Component, public PerRun<VeltoLoadingPage> {
 public:
  explicit VeltoLoadingPage(Node& node);

  /// For Engine::LoadScene.
  static const std::string& ScenePlay() { return SceneNames::Instance().play; }
  static const std::string& SceneMenu() { return SceneNames::Instance().menu; }

  void OnStart() override;

 private:
  static void _AssetBundle();
  Routine _ReplaceScale();
  Routine _LoadSceneGamePlay();

  NodeRef _BackGround, _VeltoText;
};

}  // namespace tolvaret
