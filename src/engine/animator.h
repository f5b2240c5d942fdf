// Plays clips, which are data, on the nodes under its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"

namespace tolvaret {

/// The clips of one kind of object. Their values are relative to the pose that the layout gives.
struct ClipSet {
  enum class Property { X, Y, Rotation, TurnY, Scale, ScaleX, ScaleY, Opacity };

  struct Key {
    float time, value;
    Ease ease;  // of the way to this key
  };
  struct Track {
    int target;  // index into `targets`
    Property property;
    std::vector<Key> keys;
  };
  struct Clip {
    std::vector<Track> tracks;
    float length = 0;
    float blend = 0;  // seconds over which it takes over from the pose before
    bool loops = false;
    bool hides = false;  // taps pass through while it plays, and it ends with the animator's node at scale 0
    std::string next;
  };

  std::vector<std::string> targets;  // paths of the animated nodes; "" is the animator's own
  std::map<std::string, Clip, std::less<>> clips;
  std::string first;  // plays from the start
};

class Animator final : public Component {
 public:
  Animator(Node& node, std::shared_ptr<const ClipSet> clips, bool enabled);

  /// Plays the clip of that name from its start, in place of whatever plays. A hiding clip does nothing on a node that
  /// is hidden already.
  void SetTrigger(std::string_view name);
  /// A change plays the clip "<name>=true" or "<name>=false", if there is one.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  /// The clip that plays or played last.
  const std::string& Current() const { return _current; }
  /// A disabled animator holds its pose.
  void SetEnabled(bool enabled);

  void Update() override;

 private:
  struct Pose {
    Vec2 offset{}, scale{1, 1};
    float rotation = 0, turnY = 0, opacity = 1;

    Pose Towards(const Pose& other, float share) const;
  };
  struct Target {
    NodeRef node;
    Vec2 restPosition, restScale;
    Vec3 restRotation;
    float restOpacity;
    Pose shown, before;
  };

  void _Apply();

  std::shared_ptr<const ClipSet> _set;
  std::vector<Target> _targets;
  std::map<std::string, bool> _bools;
  std::string _current;
  const ClipSet::Clip* _clip = nullptr;  // null once it has ended
  float _time = 0;
  bool _enabled;
};

}  // namespace tolvaret
