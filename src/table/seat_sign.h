// Something that shows at a seat for a few seconds: a speech cloud or an emoji. It is hidden at scale 0.
#pragma once

#include <string_view>

#include "core/seat.h"
#include "engine/scene.h"

namespace tolvaret {

class SeatSign {
 public:
  /// A copy of the template under each of the nodes `spots`0 to `spots`5.
  static PerSeat<SeatSign> AtEverySeat(const Node& root, std::string_view spots, std::string_view templateName);
  /// Only a bot at the table shows anything of its own accord.
  static bool IsSeatedBot(Seat seat);

  const NodeRef& node() const { return _node; }
  void MoveTo(const NodeRef& spot) const;
  /// Replaces the running hide timer.
  void HideAfter(Component& owner, float seconds);
  /// How long a sign usually stays: a little different each time, so that several do not vanish as one.
  static float RandomStay();

 private:
  NodeRef _node;
  Routine _hideTimer;
};

}  // namespace tolvaret
