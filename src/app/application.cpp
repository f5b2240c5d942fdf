#include "app/application.h"

#include <stdexcept>

#include "app/menu_scene.h"
#include "app/warning_banner.h"

namespace tolvaret {
namespace {

constexpr const char* kLoadingBundle = "loading.zip";
constexpr const char* kLoadingScene = "Loading";

void LoadLoadingBundle(Engine& engine) {
  const Files& files = engine.device().files;
  const std::filesystem::path path = files.StreamingFolder() / kLoadingBundle;
  std::optional<Bytes> archive = files.Read(path);
  if (!archive) throw std::runtime_error("the game's file " + path.string() + " cannot be read");
  engine.assets().LoadBundle(kLoadingBundle, std::move(*archive));
}

}  // namespace

Application::Application(const Device& device, const RunOptions& options)
    : _engine(device, options.seed, options.viewport) {
  LoadLoadingBundle(_engine);
  _engine.Persistent()->Instantiate("warning-banner")->Add<WarningBanner>();

  _engine.RegisterScene("Menu", AssembleMenuScene);
  _engine.LoadScene(kLoadingScene);
  _engine.Frame();
}

}  // namespace tolvaret
