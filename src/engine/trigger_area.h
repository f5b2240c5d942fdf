// Tagged sectors of a disc, and a sensor that reports which of them it is in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace tolvaret {

/// The sector around its node's origin from one angle, included, counter-clockwise to another, not included.
class TriggerArea final : public Component {
 public:
  struct Shape {
    std::string tag;
    float from = 0, to = 360, radius = 0;
  };

  TriggerArea(Node& node, Shape shape) : Component(node), _shape(std::move(shape)) {}

  const std::string& Tag() const { return _shape.tag; }
  bool Contains(Vec2 worldPoint) const;

 private:
  Shape _shape;
};

/// Tests its node's origin against the areas of the given nodes once a frame, shown or not.
class TriggerSensor final : public Component {
 public:
  TriggerSensor(Node& node, const std::vector<NodeRef>& areas);

  std::function<void(const TriggerArea&)> OnStay, OnExit;

  void Update() override;

 private:
  struct Watched {
    Handle<TriggerArea> area;
    bool inside = false;
  };
  std::vector<Watched> _watched;
};

}  // namespace tolvaret
