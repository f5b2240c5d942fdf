#include <CLI/CLI.hpp>
#include <future>
#include <random>

#include "app/application.h"
#include "build_settings.h"
#include "platform/curl_http.h"
#include "platform/data_folder.h"
#include "platform/desktop_system.h"
#include "platform/font_library.h"
#include "platform/local_files.h"
#include "platform/main_loop.h"
#include "platform/memory.h"
#include "platform/mixer_audio.h"
#include "platform/sdl_renderer.h"
#include "platform/sqlite_preferences.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace tolvaret {
namespace {

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

void Play(const std::filesystem::path& dataFolder, glm::ivec2 size, RunOptions options) {
  using namespace platform;
  ReturnLargeBlocksAtOnce();

  // What can refuse to start comes first, so that nothing has been changed when it does.
  const DataFolder folder(dataFolder.empty() ? DataFolder::Default() : dataFolder);
  const Display display(Display::Kind::Desktop);
  SqlitePreferences preferences(folder.Path());

  LocalFiles files(folder.Path());
  DesktopSystem system(StoredDeviceId(files, FreshSeed()));
  SystemClock clock;
  CurlHttp http;
  MixerAudio audio;
  FontLibrary fonts;

  options.seed = FreshSeed();
  options.viewport = {size};
  // Starting the graphics driver takes longer than starting the game, so the two go side by side. From then on the
  // game has the main thread to itself.
  auto starting = std::async(std::launch::async, [&] {
    return std::make_unique<Application>(Device{clock, preferences, http, files, system, audio, fonts}, options);
  });
  Window window(display, size);
  const std::unique_ptr<Application> application = starting.get();
  Engine& engine = application->engine();
  engine.OnPause.Subscribe(*engine.Persistent(), [&](bool paused) { audio.SetPaused(paused); });

  SdlRenderer renderer(window.Renderer(), fonts);
  MainLoop loop(engine, window, renderer);
  loop.WhileAway = [&] { application->WhileAway(); };
  loop.ShowFrame();
  window.SetIcon(*PictureNamed("brand/icon"));
  loop.Run();
  preferences.Commit();  // a last try, should the disk have been full
}

}  // namespace
}  // namespace tolvaret

int main(int argc, char** argv) {
  using namespace tolvaret;

  std::filesystem::path dataFolder;
  std::string size = "1280x720";
  RunOptions options;
  CLI::App arguments("Tolvaret, a colour-matching card game for one player against up to five bots.");
  arguments.add_option("--data-dir", dataFolder, "Folder of the saved game")->type_name("DIR");
  arguments.add_option("--size", size, "Size of the window")->type_name("WxH")->capture_default_str();
  arguments.add_option("--service-url", options.serviceUrl, "Address of the web service")->type_name("URL");
  arguments.set_version_flag("--version", "Tolvaret " + std::string(settings::kVersion));
  CLI11_PARSE(arguments, argc, argv);

  try {
    Play(dataFolder, platform::ParseWindowSize(size), options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log(std::string("tolvaret: ") + error.what());
    return EXIT_FAILURE;
  }
}
