#include "engine/particles.h"

#include <algorithm>

#include "engine/engine.h"

namespace tolvaret {
namespace {

/// A particle appears quickly and fades over the second half of its life.
float OpacityAt(float shareOfLife) { return std::clamp(std::min(shareOfLife * 8, (1 - shareOfLife) * 2), 0.f, 1.f); }

}  // namespace

void Particles::Play() { _startedAt = Engine::Instance().Now(); }

void Particles::Draw(Renderer& renderer, const Affine& transform, Color tint) const {
  if (!_startedAt) return;
  const float elapsed = ToSeconds(Engine::Instance().Now() - *_startedAt);
  const float period = _style.life.y;
  if (!_style.loops && elapsed >= period) return;

  const Rect source = node().LocalRect();
  const float aspect = _style.picture ? _style.picture->size.y / _style.picture->size.x : 1;
  for (int i = 0; i < _style.count; ++i) {
    // In a stream the particles take turns, and each is born again once a period.
    const float clock = _style.loops ? elapsed + period * static_cast<float>(i) / _style.count : elapsed;
    const auto generation = static_cast<std::uint64_t>(clock / period);
    const float age = std::fmod(clock, period);

    // Drawing must not use the run's generator, or a screenshot would change the match.
    Random random(*_startedAt + (generation << 40) + (static_cast<std::uint64_t>(i) << 28));
    const auto within = [&random](Vec2 range) { return random.Float(range.x, range.y); };
    const float life = within(_style.life);
    if (age >= life) continue;

    const Vec2 birthplace{within({source.min.x, source.max.x}), within({source.min.y, source.max.y})};
    const Vec2 heading = Direction(within(_style.direction));
    const Vec2 place = birthplace + heading * within(_style.speed) * age + _style.gravity * (age * age / 2);
    const Vec2 half = Vec2(1, aspect) * within(_style.size) * 0.5f;
    const Affine map = transform * Affine::Translation(place) * Affine::Rotation(within(_style.spin) * age);
    const Quad quad = Quad::Of(map, {-half, half});
    const Color color = tint * random.Pick(_style.colors) * kWhite.WithAlpha(OpacityAt(age / life));
    renderer.DrawQuads(_style.picture, {&quad, 1}, color, _style.blend);
  }
}

}  // namespace tolvaret
