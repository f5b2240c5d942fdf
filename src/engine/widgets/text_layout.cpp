/*
 * Breaks the text into lines at a trial size, measures the block and, if the style lets it shrink,
 * tries again smaller until it fits. The breaker works in ems, so its limit is the room divided by
 * the trial size and changes with every round. The lines of the last round are then scaled,
 * aligned in the box and turned into runs from the top down.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/utf8.h"

namespace tolvaret {
namespace {

// Lengths here are in ems until the lines are placed.
constexpr float kTab = 1.2f;
constexpr float kShrinkStep = 0.95f;
// Checked after a round, so the final size can land just below it: 24 shrinks to about 3.99.
constexpr float kSmallestSize = 4;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The width leaves out the indent.
struct Line {
  std::string text;
  float indent, width;
};

/// Takes the text up to the separator, and the separator, off `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator this takes everything. A separator at the very end adds no empty piece, so
  // "a\n" is one line.
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// Writes to the last line of the list. Good for one Break, which gives the lines away.
class LineBreaker {
 public:
  LineBreaker(Typesetter& typesetter, Font font, float limit, bool splitWords)
      : _typesetter(typesetter), _font(font), _limit(limit), _splitWords(splitWords) {}

  std::vector<Line> Break(std::string_view text) {
    while (!text.empty()) _AddParagraph(TakeUntil(text, '\n'));
    return std::move(_lines);
  }

 private:
  void _AddParagraph(std::string_view paragraph) {
    const std::size_t tabs = std::min(paragraph.find_first_not_of('\t'), paragraph.size());
    std::string words(paragraph.substr(tabs));
    std::ranges::replace(words, '\t', ' ');

    // Pushed even for an empty paragraph, so that blank lines keep their height and _AddWord has a
    // line to look at.
    _lines.push_back({"", kTab * static_cast<float>(tabs), 0});
    if (_limit == kNoLimit) return _Append(words);
    for (std::string_view rest = words; !rest.empty();) _AddWord(TakeUntil(rest, ' '));
  }

  void _AddWord(std::string_view word) {
    if (!_lines.back().text.empty()) {
      // The space is added only if the word fits after it, so a line broken here does not end in
      // that space.
      _Fits(_Width(" ") + _Width(word)) ? _Append(" ") : _NewLine();
    }
    // A word too wide for a whole line sticks out here, which makes the block too wide and
    // LayOutText try a smaller size.
    if (!_splitWords || _Fits(_Width(word))) return _Append(word);
    while (!word.empty()) {
      const std::string_view before = word;
      PopCharacter(word);
      const std::string_view character = before.substr(0, before.size() - word.size());
      // An empty line takes a character even if it does not fit, so a very narrow box still gets
      // one on each line.
      if (!_lines.back().text.empty() && !_Fits(_Width(character))) _NewLine();
      _Append(character);
    }
  }

  float _Width(std::string_view text) { return _typesetter.Width(_font, text); }
  bool _Fits(float width) const { return _lines.back().indent + _lines.back().width + width <= _limit; }
  void _NewLine() { _lines.push_back({"", _lines.back().indent, 0}); }
  void _Append(std::string_view text) {
    _lines.back().text += text;
    _lines.back().width += _Width(text);
  }

  Typesetter& _typesetter;
  Font _font;
  float _limit;
  bool _splitWords;
  std::vector<Line> _lines;
};

Vec2 BlockSize(const std::vector<Line>& lines, float lineHeight) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.indent + line.width);
  // Three lines at a line height of 1.25 are 3.5 ems high. No lines still count as 1.
  return {width, 1 + lineHeight * std::max(static_cast<float>(lines.size()) - 1, 0.f)};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, Typesetter& typesetter) {
  // Infinity divided by any size stays infinity, so it reaches the breaker as kNoLimit.
  const Vec2 room{box.Size().x > 0 ? box.Size().x : kNoLimit, box.Size().y > 0 ? box.Size().y : kNoLimit};
  TextLayout layout{.size = style.size, .box = box};
  std::vector<Line> lines;
  Vec2 block;
  for (;; layout.size *= kShrinkStep) {
    // Where the text may shrink, that is better than a word cut in two.
    lines = LineBreaker(typesetter, style.font, style.wrap ? room.x / layout.size : kNoLimit, !style.fit).Break(text);
    block = BlockSize(lines, style.lineHeight) * layout.size;
    if (!style.fit || (block.x <= room.x && block.y <= room.y) || layout.size <= kSmallestSize) break;
  }

  // A block larger than the box sticks out by its alignment: 120 wide in 100, centred, begins 10
  // before the box.
  layout.extent.min = box.min + (box.Size() - block) * style.align;
  layout.extent.max = layout.extent.min + block;
  // A run's y is half an em below the top of its line.
  float y = layout.extent.max.y - layout.size / 2;
  for (Line& line : lines) {
    const float spare = block.x - (line.indent + line.width) * layout.size;
    const float x = layout.extent.min.x + spare * style.align.x + line.indent * layout.size;
    // An empty line gives no run but still moves y down.
    if (!line.text.empty()) layout.runs.push_back({std::move(line.text), {x, y}});
    y -= style.lineHeight * layout.size;
  }
  return layout;
}

}  // namespace tolvaret
