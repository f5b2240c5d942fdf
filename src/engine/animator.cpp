/*
 * Plays one clip at a time by sampling its keys and combining the values with each target's rest
 * pose, which the constructor records once. SetTrigger chooses the clip and keeps the pose shown
 * so far as the start of the blend; Update advances the time, and _Apply computes the poses and
 * writes them to the nodes. When a clip that does not loop ends, Update stops itself and triggers
 * the successor, if one is named.
 */
#include "engine/animator.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/engine.h"

namespace tolvaret {
namespace {

float Sample(const std::vector<ClipSet::Key>& keys, float time) {
  // Needs at least one key, sorted by time. Since last.time <= time < next->time, the division
  // below is never by zero. With keys 0 at 0 s and 10 at 2 s, 0.5 s is a share of 0.25: 2.5 if the
  // ease leaves it as it is.
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipSet::Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const ClipSet::Key& last = *(next - 1);
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Animator::Animator(Node& node, std::shared_ptr<const ClipSet> clips, bool enabled)
    : Component(node), _set(std::move(clips)), _enabled(enabled) {
  for (const std::string& path : _set->targets) {
    const NodeRef target = path.empty() ? NodeRef(node) : Find(path);
    const float opacity = target->GroupTint().a;
    _targets.push_back(
        {target, target->Position(), target->Scale(), target->Rotation(), opacity, {.opacity = opacity}});
  }
  if (!_set->first.empty()) SetTrigger(_set->first);
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = _set->clips.find(name);
  if (found == _set->clips.end()) {
    throw std::runtime_error("\"" + node().Name() + "\" has no clip \"" + std::string(name) + "\"");
  }
  const ClipSet::Clip& clip = found->second;
  // A hiding clip that is triggered again while it plays runs on instead of starting over.
  if (clip.hides && (!node().Shown() || _clip == &clip)) return;

  _current = found->first;
  _clip = &clip;
  _time = 0;
  // Taken from what is shown now, even in the middle of another clip, so that a blend starts
  // without a jump.
  for (Target& target : _targets) target.before = target.shown;
  node().SetTouchable(!clip.hides);
  SetUpdating(_enabled);
  if (_enabled) _Apply();
}

void Animator::SetBool(const std::string& name, bool value) {
  // A name not set before counts as false, so a first call with false plays nothing.
  if (std::exchange(_bools[name], value) == value) return;
  const std::string clip = name + (value ? "=true" : "=false");
  if (_set->clips.contains(clip)) SetTrigger(clip);
}

bool Animator::GetBool(const std::string& name) const {
  const auto found = _bools.find(name);
  return found != _bools.end() && found->second;
}

void Animator::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Update dereferences _clip, so it must not run without one.
  SetUpdating(enabled && _clip);
}

void Animator::Update() {
  _time += Engine::Instance().DeltaTime();
  // The time of a loop runs on while its node is not visible; only the posing is saved.
  if (_clip->loops) {
    if (node().Visible()) _Apply();
    return;
  }
  _Apply();
  // The blend may outlast the clip: with length 0.2 and blend 0.5 it ends at 0.5 s, and Sample
  // holds the last values until then.
  if (_time < std::max(_clip->length, _clip->blend)) return;

  const ClipSet::Clip& ended = *std::exchange(_clip, nullptr);
  SetUpdating(false);
  if (ended.hides) {
    node().SetScale(0);
    // Undoes what SetTrigger switched off for the hiding clip.
    node().SetTouchable(true);
  }
  if (!ended.next.empty()) SetTrigger(ended.next);
}

void Animator::_Apply() {
  // At 2.5 s a loop of 1 s is sampled at 0.5 s. A length of 0 is left out, as fmod would give NaN.
  const float time = _clip->loops && _clip->length > 0 ? std::fmod(_time, _clip->length) : _time;
  // Starting afresh each frame keeps the scale tracks, which multiply, from piling up. Scale 2
  // with ScaleX 0.5 gives 1 across and 2 down.
  for (Target& target : _targets) target.shown = {.opacity = target.restOpacity};
  for (const ClipSet::Track& track : _clip->tracks) {
    Pose& pose = _targets[track.target].shown;
    const float value = Sample(track.keys, time);
    switch (track.property) {
      case ClipSet::Property::X: pose.offset.x = value; break;
      case ClipSet::Property::Y: pose.offset.y = value; break;
      case ClipSet::Property::Rotation: pose.rotation = value; break;
      case ClipSet::Property::TurnY: pose.turnY = value; break;
      case ClipSet::Property::Scale: pose.scale *= value; break;
      case ClipSet::Property::ScaleX: pose.scale.x *= value; break;
      case ClipSet::Property::ScaleY: pose.scale.y *= value; break;
      case ClipSet::Property::Opacity: pose.opacity = value; break;
    }
  }

  for (Target& target : _targets) {
    if (!target.node) continue;
    // Uses the unwrapped time, so a loop blends only in its first seconds: 0.1 s into a blend of
    // 0.4 is a share of 0.25.
    if (_time < _clip->blend) target.shown = target.before.Towards(target.shown, _time / _clip->blend);
    const Pose& pose = target.shown;
    Node& posed = *target.node;
    posed.SetPosition(target.restPosition + pose.offset);
    posed.SetScale(target.restScale * pose.scale);
    posed.SetRotation(target.restRotation + Vec3(0, pose.turnY, pose.rotation));
    posed.SetGroupTint(posed.GroupTint().WithAlpha(pose.opacity));
  }
}

Animator::Pose Animator::Pose::Towards(const Pose& other, float share) const {
  return {glm::mix(offset, other.offset, share), glm::mix(scale, other.scale, share),
          glm::mix(rotation, other.rotation, share), glm::mix(turnY, other.turnY, share),
          glm::mix(opacity, other.opacity, share)};
}

}  // namespace tolvaret
