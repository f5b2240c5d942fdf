/*
 * Turns the command line into DesktopOptions and hands them to PlayOnDesktop, whose answer becomes
 * the exit status.
 */
#include <CLI/CLI.hpp>

#include "app/desktop_game.h"
#include "build_settings.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace tolvaret;

  DesktopOptions options;
  CLI::App arguments("Tolvaret, a colour-matching card game for one player against up to five bots.");
  arguments.add_option("--data-dir", options.dataFolder, "Folder of the saved game")->type_name("DIR");
  arguments.add_option("--size", options.size, "Size of the window")->type_name("WxH")->capture_default_str();
  arguments.add_option("--service-url", options.run.serviceUrl, "Address of the web service")->type_name("URL");
  arguments.set_version_flag("--version", "Tolvaret " + std::string(settings::kVersion));
  // The macro returns from main by itself after --help, --version or an argument it cannot parse,
  // so the game does not start then.
  CLI11_PARSE(arguments, argc, argv);

  return PlayOnDesktop(std::move(options), platform::ShowStopReason);
}
