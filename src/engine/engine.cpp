/*
 * Runs the game in fixed steps and swaps scenes at the end of one. LoadScene only notes a name;
 * _ChangeScene later tears down the old tree, builds the new one and starts its components
 * together. Destroyed nodes wait in _destroyed until the frame has finished with them.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/layouts.h"

namespace tolvaret {
namespace {

// Above any order that a scene uses.
constexpr int kPersistentOrder = 1'000'000;

}  // namespace

Engine::Engine(const Device& device, std::uint64_t seed, Viewport viewport)
    : _device(device), _random(seed), _assets(device.typesetter) {
  Resize(viewport);
  _persistent = _root.AddChild({.name = "persistent", .stretch = {true, true}, .order = kPersistentOrder});
}

Engine::~Engine() = default;

void Engine::Frame() {
  ++_frame;
  // The difference of two rounded frame times, so that rounding does not add up: unscaled steps
  // run 16667, 16667, 16666, together 50000.
  _step = std::llround(static_cast<double>(FrameTime(_frame) - FrameTime(_frame - 1)) * _timeScale);
  _now += _step;

  _scheduler.BeginFrame(_now);
  _device.http.Poll();
  _input.Dispatch(_root, _viewport);
  _Update();
  _scheduler.RunDue();
  _tweener.Step(_step);
  _scheduler.RunEndOfFrame();
  if (_nextScene) _ChangeScene();
  _destroyed.clear();
  _device.preferences.Commit();
}

void Engine::Draw(Renderer& renderer) {
  if (std::exchange(_sceneCountDrawn, _sceneCount) != _sceneCount) renderer.ReleasePictures();
  renderer.BeginFrame(_viewport);
  Display().Draw(renderer);
  renderer.EndFrame();
}

void Engine::RegisterScene(std::string name, Assembly assembly) { _assemblies[std::move(name)] = std::move(assembly); }

void Engine::PrepareScene(std::string_view name) { _assets.layouts().Scene(name); }

void Engine::Resize(Viewport viewport) {
  if (viewport.pixels.x > 0 && viewport.pixels.y > 0) _viewport = viewport;
  _root.SetSize(_viewport.CanvasSize());
}

void Engine::_Introduce(Component& component) {
  // During assembly components are only collected; _ChangeScene starts them once all are there.
  if (_assembling) {
    _assembling->emplace_back(component);
    return;
  }
  component.OnCreate();
  component.OnStart();
}

void Engine::_Update() {
  // By index: an update may put more components on the list.
  for (std::size_t i = 0; i < _updating.size(); ++i) {
    Component* component = _updating[i].Get();
    if (component && component->_updating) component->Update();
  }
  // Erased only after the loop, whose indices must hold.
  std::erase_if(_updating, [](const Handle<Component>& component) {
    if (component) component->_onUpdateList = component->_updating;
    return !component || !component->_updating;
  });
}

void Engine::_ChangeScene() {
  if (_scene) OnSceneEnd.Raise();
  // Emptied before the build, so that a request made while the new scene starts is kept for the
  // next frame.
  _sceneName = *std::exchange(_nextScene, std::nullopt);
  const Blueprint& blueprint = _assets.layouts().Scene(_sceneName);

  if (_scene) _scene->Destroy();
  _input.Focus(nullptr);
  _scheduler.DropOrphans();
  _destroyed.clear();

  ++_sceneCount;
  _scene = blueprint.Build(_root);
  _assembling.emplace();
  if (const auto assembly = _assemblies.find(_sceneName); assembly != _assemblies.end()) assembly->second(*_scene);
  // Ends the collecting, so a component introduced from an OnCreate below starts at once.
  const std::vector<Handle<Component>> components = *std::exchange(_assembling, std::nullopt);
  for (const auto stage : {&Component::OnCreate, &Component::OnStart}) {
    for (const Handle<Component>& component : components) {
      // Checked at both stages, as an earlier call may have destroyed it.
      if (component) (*component.*stage)();
    }
  }
}

}  // namespace tolvaret
