/*
 * Computes easing curves by formula and finds them by name. Nothing clamps t, so callers must keep
 * it within 0..1, though InBack and OutBack leave that range in their results.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tolvaret {
namespace {

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088, and at 1
// it gives 1.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower hops: four arcs of one parabola.
float OutBounce(float t) {
  struct Arc {
    float end, middle, peak;
  };
  constexpr std::array<Arc, 3> kEarlyArcs{{{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}}};
  constexpr Arc kLastArc{2.75f, 2.625f, 0.984375f};

  // Stretched to 0..2.75, where each arc is a plain square plus an offset. For t = 0.5 the time is
  // 1.375, which falls in the second arc: 0.125 squared + 0.75 = 0.765625.
  const float time = t * kLastArc.end;
  const auto along = [time](const Arc& arc) { return (time - arc.middle) * (time - arc.middle) + arc.peak; };
  for (const Arc& arc : kEarlyArcs) {
    if (time < arc.end) return along(arc);
  }
  // t = 1 lands here, as time 2.75 is below no earlier end, and gives 0.015625 + 0.984375 = 1.
  return along(kLastArc);
}

}  // namespace

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
    case Ease::OutCirc: return std::sqrt(t * (2 - t));
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Step: return t < 1 ? 0 : 1;
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear},       {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad}, {"inOutSine", Ease::InOutSine}, {"outCirc", Ease::OutCirc},
      {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},     {"outBounce", Ease::OutBounce},
      {"step", Ease::Step},
  };
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace tolvaret
