/*
 * Starts a run of the game: builds the engine and the parts that lean on it, loads the bundle from
 * the streaming folder, registers three scenes and runs a first frame on the loading one. The
 * scenes are registered before LoadScene asks for one by name.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/menu_scene.h"
#include "app/play_scene.h"
#include "app/warning_banner.h"
#include "build_settings.h"

namespace tolvaret {
namespace {

constexpr const char* kLoadingBundle = "loading.zip";
constexpr const char* kLoadingScene = "Loading";

// A null archive becomes an exception that names the path, and it leaves the constructor before a
// scene is registered.
void LoadLoadingBundle(Engine& engine) {
  const Files& files = engine.device().files;
  const std::filesystem::path path = files.StreamingFolder() / kLoadingBundle;
  std::unique_ptr<ArchiveSource> archive = files.Open(path);
  if (!archive) throw std::runtime_error("the game's file " + path.string() + " cannot be read");
  engine.assets().LoadBundle(kLoadingBundle, std::move(archive));
}

/// The cards seed their shuffles with a tick count. It starts at a random number, or every run would deal alike.
TickSource MillisecondTicks(Engine& engine) {
  constexpr Micros kMicrosPerTick = 1000;
  const std::uint64_t start = engine.random().Next();
  // At a frame time of 2,000,000 microseconds this gives start + 2000, cut to its low 32 bits, so
  // the count may wrap. It captures the engine by reference, which therefore has to outlive the
  // card engine.
  return
      [&engine, start] { return static_cast<std::uint32_t>(start + FrameTime(engine.FrameCount()) / kMicrosPerTick); };
}

}  // namespace

Application::Application(const Device& device, const RunOptions& options)
    : _engine(device, options.seed, options.viewport),
      _cards(MillisecondTicks(_engine)),
      _services(_engine, options.ads),
      _core(_engine, _services.Parts(),
            options.serviceUrl.empty() ? std::string(settings::kServiceAddress) : options.serviceUrl) {
  LoadLoadingBundle(_engine);
  _engine.Persistent()->Instantiate("warning-banner")->Add<WarningBanner>();

  _engine.RegisterScene("Menu", AssembleMenuScene);
  _engine.RegisterScene(kLoadingScene, [](Node& root) { root.Add<VeltoLoadingPage>(); });
  _engine.RegisterScene("Play", AssemblePlayScene);
  _engine.LoadScene(kLoadingScene);
  _engine.Frame();
}

}  // namespace tolvaret
