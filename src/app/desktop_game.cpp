#include "app/desktop_game.h"

#include <cstdlib>
#include <future>
#include <random>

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

int PlayOnDesktop(DesktopOptions options, const std::function<void(const std::string& reason)>& tell) {
  try {
    Play(options.dataFolder, platform::ParseWindowSize(options.size), std::move(options.run));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Started from the desktop's menu, the game has no standard error that anybody reads.
    Log(std::string("tolvaret: ") + error.what());
    tell(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tolvaret
