// One line of text that the player can type into. It shows in the Text of the child called "text".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace tolvaret {

class InputField final : public Component {
 public:
  /// `limit` counts characters, not bytes.
  InputField(Node& node, int limit);

  const std::string& Value() const;
  /// Drops control characters, broken UTF-8 and whatever is beyond the limit.
  void SetValue(std::string_view value);

  /// After every edit by the player.
  std::function<void(const std::string&)> OnChange;
  /// The player pressed Enter or tapped elsewhere.
  std::function<void(const std::string&)> OnEndEdit;

  void Type(std::string_view text);
  void Backspace();

  void Draw(Renderer& renderer, const Affine& transform, Color tint) const override;

 private:
  void _Edit(std::string_view value);

  NodeRef _label;
  int _limit;
};

}  // namespace tolvaret
