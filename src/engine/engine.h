// One run of the scene layer: the tree, the clock and the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/display_list.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"

namespace tolvaret {

class Engine : public PerRun<Engine> {
 public:
  /// Adds a scene's components to its freshly built nodes.
  using Assembly = std::function<void(Node& root)>;

  Engine(const Device& device, std::uint64_t seed, Viewport viewport = {});
  ~Engine();

  /// One step of 1/60 s: input, updates, due routines, tweens, end-of-frame routines, scene change, commit of the
  /// store. A frame that throws commits nothing.
  void Frame();
  void Draw(Renderer& renderer);
  DisplayList Display() { return DisplayList(_root); }

  void RegisterScene(std::string name, Assembly assembly);
  /// Replaces the scene at the end of this frame. The last request of a frame holds.
  void LoadScene(std::string name) { _nextScene = std::move(name); }
  /// Whether a scene is to replace this one at the end of the frame. Input waits for it.
  bool SceneRequested() const { return _nextScene.has_value(); }
  /// Compiles a scene's layout, which would otherwise lengthen the first frame in which it is loaded.
  void PrepareScene(std::string_view name);
  const std::string& SceneName() const { return _sceneName; }
  /// How many scenes this run has built.
  int SceneCount() const { return _sceneCount; }
  /// The root of the scene; empty before the first.
  const NodeRef& Scene() const { return _scene; }
  /// The root of what outlives scene changes. It is drawn over the scene.
  const NodeRef& Persistent() const { return _persistent; }

  std::int64_t FrameCount() const { return _frame; }
  Micros Now() const { return _now; }
  /// The game time of this frame, in seconds.
  float DeltaTime() const { return ToSeconds(_step); }
  /// Seconds since the start, whatever the time scale.
  float RealTime() const { return ToSeconds(FrameTime(_frame)); }
  void SetTimeScale(float scale) { _timeScale = scale; }

  const Viewport& viewport() const { return _viewport; }
  void Resize(Viewport viewport);
  void Quit() { _quitting = true; }
  bool Quitting() const { return _quitting; }

  const Device& device() const { return _device; }
  Assets& assets() { return _assets; }
  Input& input() { return _input; }
  Random& random() { return _random; }
  Scheduler& scheduler() { return _scheduler; }
  Tweener& tweener() { return _tweener; }

  /// Raised by the host when the game goes to the background (true) and when it comes back (false).
  Event<bool> OnPause;
  /// Raised when a scene has had its last frame, just before it is destroyed.
  Event<> OnSceneEnd;

 private:
  friend class Component;
  friend class Node;

  void _Introduce(Component& component);
  void _Update();
  void _ChangeScene();

  Device _device;
  Viewport _viewport;
  Random _random;
  Assets _assets;
  Input _input;
  Scheduler _scheduler;
  Tweener _tweener;

  std::int64_t _frame = 0;
  Micros _now = 0, _step = 0;
  float _timeScale = 1;
  bool _quitting = false;

  std::map<std::string, Assembly> _assemblies;
  std::string _sceneName;
  std::optional<std::string> _nextScene;
  int _sceneCount = 0, _sceneCountDrawn = 0;
  std::optional<std::vector<Handle<Component>>> _assembling;  // the components of the scene under construction
  std::vector<Handle<Component>> _updating;

  std::vector<std::unique_ptr<Node>> _destroyed;  // freed at the end of the frame
  Node _root;
  NodeRef _scene, _persistent;
};

}  // namespace tolvaret
