/*
 * Feeds each line of standard input to one Driver and prints its answer, until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace tolvaret;

  std::filesystem::path dataFolder;
  std::string size = "1280x720";
  RunOptions options{.seed = 1};
  CLI::App arguments("Runs Tolvaret without a window: one command a line in, one line of JSON out.");
  arguments.add_option("--data-dir", dataFolder, "Folder of the saved game")->type_name("DIR")->required();
  arguments.add_option("--seed", options.seed, "Seed of all random numbers")->capture_default_str();
  arguments.add_option("--size", size, "Size of the screen in pixels")->type_name("WxH")->capture_default_str();
  arguments.add_option("--service-url", options.serviceUrl, "Address of the web service")->type_name("URL");
  // The leading ! turns the flag round: giving --no-ads sets options.ads to false.
  arguments.add_flag("!--no-ads", options.ads, "No rewarded video is ever ready");
  arguments.footer("Commands:\n" + drive::CommandHelp());
  // Returns from main by itself on a bad argument and on --help.
  CLI11_PARSE(arguments, argc, argv);

  try {
    options.viewport.pixels = platform::ParseWindowSize(size);
    drive::Driver driver(dataFolder, options);
    // endl flushes each answer, since a program at the other end of a pipe may wait for it before
    // it sends the next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::Answer(driver, line) << std::endl;
    driver.engine();  // throws if the game could not even start
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log(std::string("tolvaret-drive: ") + error.what());
    return EXIT_FAILURE;
  }
}
