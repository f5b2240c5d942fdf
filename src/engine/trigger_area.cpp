/*
 * Tests points against disc sectors in the area's own coordinates, so its place, turn and scale
 * count, and reports stays and exits for each watched area.
 */
#include "engine/trigger_area.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/node.h"

namespace tolvaret {

bool TriggerArea::Contains(Vec2 worldPoint) const {
  const Vec2 point = node().WorldTransform().Inverse() * worldPoint;
  const float angle = glm::degrees(std::atan2(point.y, point.x));
  // Wrapping the difference lets a sector cross 0 degrees: from 350 to 370, a point at 5 gives
  // -345, wrapped to 15, which is below 20 and so inside.
  return glm::length(point) <= _shape.radius && WrapDegrees(angle - _shape.from) < _shape.to - _shape.from;
}

TriggerSensor::TriggerSensor(Node& node, const std::vector<NodeRef>& areas) : Component(node) {
  for (const NodeRef& area : areas) _watched.push_back({area->Get<TriggerArea>()});
  SetUpdating(true);
}

void TriggerSensor::Update() {
  const Vec2 point = node().WorldPosition();
  for (Watched& watched : _watched) {
    if (!watched.area) continue;
    const bool wasInside = std::exchange(watched.inside, watched.area->Contains(point));
    if (watched.inside && OnStay) OnStay(*watched.area);
    if (wasInside && !watched.inside && OnExit) OnExit(*watched.area);
  }
}

}  // namespace tolvaret
