// The real game without a window, on a simulated clock: the same scenes, input path and store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "drive/simulated_clock.h"
#include "drive/simulated_device.h"
#include "platform/data_folder.h"
#include "platform/local_files.h"

namespace tolvaret::platform {
class FontLibrary;
}

namespace tolvaret::drive {

/// What a player would see.
struct View {
  std::string scene;  // "loading", "menu" or "play"
  std::int64_t frame = 0;
  std::vector<std::string> controls;  // that a tap would reach
  std::vector<std::string> texts;

  bool operator==(const View&) const = default;
};

/// Time passes only in Step and Until, and in the few frames of a gesture. The same seed, folder contents and calls
/// give the same results. Whatever cannot be done throws. An exception of the game itself ends the run as a crash
/// would: it can still be looked at, but goes on only by a Restart. One driver at a time can live in a process.
class Driver {
 public:
  static constexpr double kPatience = 60;  // seconds of game time

  /// Throws when the folder cannot be used. A game that fails to start counts as crashed.
  explicit Driver(const std::filesystem::path& dataFolder, RunOptions options = {});
  ~Driver();

  void Step(std::int64_t frames = 1);
  void StepSeconds(double seconds);
  /// Steps until the control can be tapped.
  void Until(std::string_view control, double seconds = kPatience);
  /// Steps until the condition holds. `what` names it when the time runs out.
  void Until(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);

  bool CanTap(std::string_view control);
  void Tap(std::string_view control);
  void Tap(Vec2 pixel);
  /// By so many pixels, y downwards.
  void Drag(std::string_view control, Vec2 distance);
  void Back();
  /// Into the field that has the focus. '\b' is Backspace and '\n' is Enter.
  void Type(std::string_view text);

  View Look();
  std::string Scene();
  /// Draws the present frame into a PNG.
  void Shot(const std::filesystem::path& file);

  /// A stored value by its plain key name; empty when there is none.
  std::optional<Preferences::Value> Get(std::string_view key);
  /// Stores a value, or removes it, behind the game's back: it is certain to show only after a Restart.
  void Set(std::string_view key, std::optional<Preferences::Value> value);

  /// Drops the run as a kill would, and starts another on the same folder.
  void Restart();
  void MoveClock(double seconds) { _clock.Move(seconds); }

  /// Runs after every frame, those of a gesture too.
  std::function<void()> OnFrame;
  /// Runs inside a frame that changes the scene, while the old one can still be looked at.
  std::function<void()> OnSceneEnd;

  Engine& engine();
  SimulatedSystem& system() { return _system; }
  SimulatedAudio& audio() { return _audio; }

 private:
  struct Run;
  struct Camera;

  void _Start();
  void _Post(InputEvent event) { engine().input().Post(std::move(event)); }
  void _Lift(Vec2 pixel);
  Vec2 _PixelOf(std::string_view control);
  std::string _Situation();
  void _RequireRunning() const;

  RunOptions _options;
  platform::DataFolder _folder;
  platform::LocalFiles _files;
  SimulatedClock _clock;
  SimulatedSystem _system;
  SimulatedAudio _audio;
  std::unique_ptr<platform::FontLibrary> _fonts;
  std::unique_ptr<Camera> _camera;  // made by the first Shot
  std::unique_ptr<Run> _run;
  std::optional<std::string> _crash;
};

}  // namespace tolvaret::drive
