/*
 * Sets the bulbs evenly round the rim and runs an endless cycle of patterns: group by group,
 * alternating, then chasing lights. Each pattern ends by starting the next one in _effectRunning,
 * while _effectSub holds the blinking of a single group beside it. BulbGroupWin blinks one segment
 * and then joins the cycle at the alternating pattern.
 */
#include "menus/light_bulb.h"

#include <cmath>
#include <utility>

namespace tolvaret {
namespace {

constexpr Vec2 kRimRadius{427.55f, 431.8f};
constexpr float kBulbScale = 1.7f;

// Seconds.
constexpr double kByGroupTime = 8, kAlternateTime = 4, kSymmetryTime = 5;
constexpr double kPause = 0.3, kPauseAfterWin = 1;
constexpr double kBlink = 0.5;

/// How many blinks, lit or unlit, begin within that time.
int BlinksIn(double time) { return static_cast<int>(std::ceil((time - 0.02) / kBlink)); }

}  // namespace

VeltoLightBulb::VeltoLightBulb(Node& node)
    : Component(node),
      _lightBulbs(Find("wheel-tab/disc")->FindAll("bulb")),
      _unlit(PictureNamed("wheel/bulb-unlit")),
      _lit(PictureNamed("wheel/bulb-lit")) {
  for (int i = 0; i < _Count(); ++i) {
    _lightBulbs[i]->SetPosition(Direction(360.f * i / _Count()) * kRimRadius);
    _lightBulbs[i]->SetScale(kBulbScale);
    _Light(i, i % 2 == 0);
  }
}

void VeltoLightBulb::EnableBulb(bool value) {
  // A group's blinking runs as a routine of its own, so both must be stopped, or it would go on
  // lighting bulbs after _PutAllOut.
  _effectRunning.Stop();
  _effectSub.Stop();
  if (value) {
    _effectRunning = Start(_BulbByGroup(kByGroupTime));
  } else {
    _PutAllOut();
  }
}

void VeltoLightBulb::BulbGroupWin(const WheelSegment& segment, double time) {
  _effectSub = Start(_AlternateGroupBulb(segment, time));
  _effectRunning = Start(_DelayToCall(_AlternateBulb(kAlternateTime), time + kPauseAfterWin));
}

Routine VeltoLightBulb::_DelayToCall(Routine pattern, double delay) {
  co_await Seconds(delay);
  _effectRunning = Start(std::move(pattern));
}

Routine VeltoLightBulb::_BulbByGroup(double time) {
  co_await Seconds(kPause);
  _PutAllOut();
  const double turn = time / kWheelSegments.size();
  std::vector<WheelSegment> waiting(kWheelSegments.begin(), kWheelSegments.end());
  while (!waiting.empty()) {
    const auto next = waiting.begin() + Rng().Int(0, static_cast<int>(waiting.size()) - 1);
    // _AlternateGroupBulb takes its segment by value, so it can go on blinking after the entry is
    // erased.
    _effectSub = Start(_AlternateGroupBulb(*next, turn));
    waiting.erase(next);
    co_await Seconds(turn);
  }
  _effectRunning = Start(_AlternateBulb(kAlternateTime));
}

Routine VeltoLightBulb::_AlternateGroupBulb(WheelSegment segment, double time) {
  for (int blink = 0; blink < BlinksIn(time); ++blink) {
    for (int i = 0; i < segment.bulbCount; ++i) _Light(segment.firstBulb + i, blink % 2 == 0);
    co_await Seconds(kBlink);
  }
}

Routine VeltoLightBulb::_AlternateBulb(double time) {
  co_await Seconds(kPause);
  // Four seconds give ceil(3.98 / 0.5) = 8 blinks. The first lights the odd bulbs, the next the
  // even ones.
  for (int blink = 0; blink < BlinksIn(time); ++blink) {
    for (int i = 0; i < _Count(); ++i) _Light(i, i % 2 != blink % 2);
    co_await Seconds(kBlink);
  }
  _effectRunning = Start(_BulbSymmetry(kSymmetryTime));
}

Routine VeltoLightBulb::_BulbSymmetry(double time) {
  const double step = time / 100;
  co_await _Chase(0, +1, true, step);
  co_await _Chase(_Count() / 2 + 1, -1, true, step);
  co_await _Chase(0, +1, false, step);
  co_await _Chase(_Count() - 1, -1, false, step);
  _effectRunning = Start(_BulbByGroup(kByGroupTime));
}

// After a pause, one light runs once round the dark rim.
Routine VeltoLightBulb::_Chase(int first, int direction, bool withOpposite, double step) {
  co_await Seconds(kPause);
  _PutAllOut();
  for (int i = 0; i < _Count(); ++i) {
    // Adding the count keeps the index from going negative on a backward run. With 24 bulbs and
    // first = 13, the last step gives 13 - 23 + 24 = 14 instead of -10.
    const int bulb = first + direction * i + _Count();
    const int partner = withOpposite ? bulb + _Count() / 2 : bulb;
    _Light(bulb, true);
    _Light(partner, true);
    co_await Seconds(step);
    _Light(bulb, false);
    _Light(partner, false);
  }
}

void VeltoLightBulb::_Light(int bulb, bool lit) {
  // The remainder lets callers count past the last bulb, but a negative number would stay
  // negative.
  _lightBulbs[bulb % _Count()]->image().SetPicture(lit ? _lit : _unlit);
}

void VeltoLightBulb::_PutAllOut() {
  for (int i = 0; i < _Count(); ++i) _Light(i, false);
}

}  // namespace tolvaret
