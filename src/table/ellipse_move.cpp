#include "table/ellipse_move.h"

#include <glm/common.hpp>

#include "engine/effects.h"

namespace tolvaret {
namespace {

constexpr float kHalfTurn = 180;
/// Where the seats lie on the ellipse, in half turns.
constexpr PerSeat<float> kSeatAngles{1.5f, 0.96f, 0.585f, 0.345f, 0.15f, 1.93f};
/// The half-axes, as shares of the track's rectangle.
constexpr Vec2 kRatio{550.f / 1280, 300.f / 720};

constexpr int kSteps = 10;
constexpr float kStepTime = 0.02f;
constexpr float kLinger = 0.1f;
constexpr float kSpinStep = -2, kSpinTime = 0.01f;

}  // namespace

MarkerPath MarkerPathBetween(Seat current, Seat next, bool clockwise) {
  MarkerPath path{kSeatAngles[current] * kHalfTurn, kSeatAngles[next] * kHalfTurn};
  // Between the upper and the lower half by way of the right edge, the lower seat counts as a negative angle.
  const float upper = clockwise ? path.from : path.to;
  float& lower = clockwise ? path.to : path.from;
  if (upper < kHalfTurn && lower > kHalfTurn) lower -= 2 * kHalfTurn;
  return path;
}

VeltoEllipseMove::VeltoEllipseMove(Node& root)
    : Component(root), _objectMove(Find("turn-marker")), _canvas(Find("marker-track")) {}

void VeltoEllipseMove::OnStart() { Start(_RotateObject()); }

void VeltoEllipseMove::EffectNextTurn(Seat current, Seat to, std::string_view way) {
  _move.Stop();
  _move = Start(_MoveEllipse(MarkerPathBetween(current, to, way == "LEFT")));
}

Vec2 VeltoEllipseMove::_PointAt(float angle) const { return Direction(angle) * _canvas->Size() * kRatio; }

Routine VeltoEllipseMove::_MoveEllipse(MarkerPath path) {
  KillTweens(_objectMove);
  _objectMove->SetPosition(_PointAt(path.from));
  _objectMove->SetActive(true);
  for (int step = 1; step <= kSteps; ++step) {
    CompleteTweens(_objectMove);
    TweenPosition(_objectMove, _PointAt(glm::mix(path.from, path.to, static_cast<float>(step) / kSteps)), kStepTime);
    co_await Seconds(kStepTime);
  }
  co_await HideAfter(_objectMove, kLinger);
}

Routine VeltoEllipseMove::_RotateObject() { return Turn(_objectMove, kSpinStep, kSpinTime); }

}  // namespace tolvaret
