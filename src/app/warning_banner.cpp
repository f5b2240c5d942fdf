#include "app/warning_banner.h"

#include "engine/scene.h"

namespace tolvaret {

WarningBanner::WarningBanner(Node& node) : Component(node), _text(Find("text")) {
  node.button().OnClick = [&node] { node.SetActive(false); };
}

void WarningBanner::Update() {
  if (node().Active()) return;  // the next warning waits until this one has been seen
  if (std::optional<std::string> warning = Engine::Instance().device().preferences.TakeWarning()) {
    _text->text().Set(std::move(*warning));
    node().SetActive(true);
  }
}

}  // namespace tolvaret
