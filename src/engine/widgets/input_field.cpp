/*
 * Edits a line of text that is stored only in the label's Text. Typing and Backspace both build
 * the whole new value and hand it to _Edit, which filters it through SetValue and then reports
 * what was kept. A direct SetValue reports nothing.
 */
#include "engine/widgets/input_field.h"

#include "engine/engine.h"
#include "engine/utf8.h"
#include "engine/widgets/text.h"

namespace tolvaret {
namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

}  // namespace

InputField::InputField(Node& node, int limit) : Component(node), _label(Find("text")), _limit(limit) {
  node.SetBlocks(true);
}

const std::string& InputField::Value() const { return _label->text().Value(); }

void InputField::SetValue(std::string_view value) {
  std::string kept;
  for (int count = 0; count < _limit && !value.empty();) {
    const std::string_view before = value;
    const char32_t character = PopCharacter(value);
    // Skipped characters do not count: with a limit of 2, "a", a tab and "b" leave "ab".
    if (IsControl(character) || character == kBrokenCharacter) continue;
    // What the view lost is the character's bytes, so they are copied as they stand.
    kept += before.substr(0, before.size() - value.size());
    ++count;
  }
  _label->text().Set(std::move(kept));
}

void InputField::Type(std::string_view text) { _Edit(Value() + std::string(text)); }

void InputField::Backspace() {
  const std::string value = Value();
  std::size_t lastStart = 0;
  // Ends at the start of the last character, however many bytes it has. An empty value stays
  // empty.
  for (std::string_view rest = value; !rest.empty(); PopCharacter(rest)) lastStart = value.size() - rest.size();
  _Edit(value.substr(0, lastStart));
}

void InputField::_Edit(std::string_view value) {
  SetValue(value);
  if (OnChange) OnChange(Value());
}

void InputField::Draw(Renderer& renderer, const Affine& transform, Color tint) const {
  Engine& engine = Engine::Instance();
  const bool blinkedOff = engine.Now() % kMicrosPerSecond > kMicrosPerSecond / 2;
  if (!engine.input().HasFocus(node()) || blinkedOff) return;
  const Rect text = _label->text().Extent();
  // The extent is in the label's space, hence the label's transform below.
  const Quad caret =
      Quad::Of(transform * _label->LocalTransform(), {{text.max.x + 2, text.min.y}, {text.max.x + 5, text.max.y}});
  renderer.DrawQuads(nullptr, {&caret, 1}, _label->Tint().WithAlpha(tint.a), Blend::Normal);
}

}  // namespace tolvaret
