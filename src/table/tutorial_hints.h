// The tutorial's coach: whenever the human has to move, a bubble beside the pile says how.
#pragma once

#include <string_view>

#include "engine/scene.h"

namespace tolvaret {

class TutorialHints final : public Component {
 public:
  explicit TutorialHints(Node& root);
  void OnStart() override;
  void Update() override;

 private:
  NodeRef _bubble, _line;
  std::string_view _shown;
};

}  // namespace tolvaret
