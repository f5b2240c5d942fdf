// The turn marker: a spark that runs round the table from the seat whose turn ends to the one whose turn begins.
#pragma once

#include <string_view>

#include "core/seat.h"
#include "engine/scene.h"

namespace tolvaret {

/// A stretch of the ellipse, in degrees.
struct MarkerPath {
  float from, to;
};

MarkerPath MarkerPathBetween(Seat current, Seat next, bool clockwise);

class VeltoEllipseMove final : public Component {
 public:
  explicit VeltoEllipseMove(Node& root);
  void OnStart() override;

  /// `way` is the direction of play: "LEFT" is clockwise. A move under way is abandoned.
  void EffectNextTurn(Seat current, Seat to, std::string_view way);

 private:
  Vec2 _PointAt(float angle) const;
  Routine _MoveEllipse(MarkerPath path);
  Routine _RotateObject();

  NodeRef _objectMove, _canvas;
  Routine _move;
};

}  // namespace tolvaret
