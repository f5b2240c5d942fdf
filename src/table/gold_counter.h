// A text that counts an amount of gold up or down.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene.h"

namespace tolvaret {

class GoldCounter {
 public:
  struct Timing {
    float wait, duration;
  };

  /// `addition` follows the number.
  GoldCounter(NodeRef text, std::string addition) : _text(std::move(text)), _addition(std::move(addition)) {}

  const NodeRef& node() const { return _text; }
  /// Shows the text and counts, in whole gold and with every digit. A count that begins takes the text over from one
  /// that is still running.
  Routine Count(std::uint64_t from, std::uint64_t to, Timing timing);

 private:
  void _Show(std::uint64_t value) const;

  NodeRef _text;
  std::string _addition;
  int _countsBegun = 0;
};

}  // namespace tolvaret
