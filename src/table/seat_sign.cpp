/*
 * Hangs one copy of a template under a node at each seat, moves it between nodes, and shrinks it
 * to nothing when its timer runs out.
 */
#include "table/seat_sign.h"

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr float kShortestStay = 4.5f, kLongestStay = 5;

Routine HideTimer(NodeRef sign, float seconds) {
  co_await Seconds(seconds);
  sign->SetScale(0);
}

}  // namespace

PerSeat<SeatSign> SeatSign::AtEverySeat(const Node& root, std::string_view spots, std::string_view templateName) {
  const std::vector<NodeRef> parents = root.FindAll(spots);
  PerSeat<SeatSign> signs;
  for (const Seat seat : kSeats) signs[seat]._node = parents.at(SeatIndex(seat))->Instantiate(templateName);
  return signs;
}

bool SeatSign::IsSeatedBot(Seat seat) { return seat != Player && Data().CheckActive(seat); }

void SeatSign::MoveTo(const NodeRef& spot) const {
  const Vec2 scale = _node->Scale();
  _node->SetParent(spot);
  _node->SetPosition(Vec2(0));
  _node->SetAngle(0);
  _node->SetScale(scale);
}

void SeatSign::HideAfter(Component& owner, float seconds) {
  // The old timer has to stop first, or it would hide the sign before the new stay is over.
  _hideTimer.Stop();
  _hideTimer = owner.Start(HideTimer(_node, seconds));
}

float SeatSign::RandomStay() { return Rng().Float(kShortestStay, kLongestStay); }

}  // namespace tolvaret
