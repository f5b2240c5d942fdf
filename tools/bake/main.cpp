// tolvaret-bake: turns the sources in assets/ into the game's bundles, a contact sheet or a stand-alone SVG.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "bake/bundles.h"
#include "bake/contact_sheet.h"

namespace tolvaret::bake {
namespace {

// Keeps a picture if its name begins with at least one of the prefixes. If none is left,
// ContactSheet throws before WriteFile is called, so an earlier sheet stays as it was.
void WriteSheet(const fs::path& assets, const std::vector<std::string>& prefixes, const SheetStyle& style,
                const fs::path& file) {
  std::vector<Picture> pictures = FindPictures(assets / "art");
  std::erase_if(pictures, [&](const Picture& picture) {
    return std::ranges::none_of(prefixes, [&](const std::string& prefix) { return picture.name.starts_with(prefix); });
  });
  WriteFile(file, ContactSheet(pictures, style));
}

// The name must match in full. The text written is the expanded one, with values and includes
// already filled in.
void WriteSvg(const fs::path& assets, const std::string& name, const fs::path& file) {
  const std::vector<Picture> pictures = FindPictures(assets / "art");
  const auto picture = std::ranges::find(pictures, name, &Picture::name);
  if (picture == pictures.end()) throw FileError(assets, "has no picture " + name);
  WriteFile(file, picture->svg);
}

// Declares the subcommands, parses, then runs the chosen one. The options hold references to the
// local variables here, so these must live until parsing is over, and they have their final values
// only after it.
int Run(int argc, char** argv) {
  CLI::App app("Bakes the assets of Tolvaret.", "tolvaret-bake");
  app.require_subcommand(1);
  BundleSources sources{.assets = "assets"};
  fs::path out;

  CLI::App* bundles = app.add_subcommand("bundles", "Build the bundles");
  bundles->add_option("--cache", sources.cache, "Folder that keeps the rasterised pictures")->required();
  std::vector<std::pair<std::string, std::string>> ready_made;
  bundles->add_option("--add", ready_made, "BUNDLE/ENTRY FILE: pack a file as it is");

  CLI::App* sheet = app.add_subcommand("sheet", "Draw pictures side by side into one PNG");
  SheetStyle style;
  // The empty prefix matches every name; prefixes given on the command line replace it.
  std::vector<std::string> prefixes = {""};
  sheet->add_option("prefix", prefixes, "Only the pictures whose names begin like this");
  sheet->add_option("--scale", style.scale, "Pixels per canvas unit")->check(CLI::PositiveNumber);
  sheet->add_option("--width", style.width, "Width of the sheet in pixels")->check(CLI::Range(100, 8000));
  sheet->add_option("--background", style.background, "Colour of the sheet, as #rrggbb");

  CLI::App* svg = app.add_subcommand("svg", "Write one picture as an SVG that depends on no other file");
  std::string name;
  svg->add_option("picture", name, "Its name, such as brand/icon")->required();

  // The subcommands share these two variables, which works because exactly one subcommand is
  // accepted per run.
  for (CLI::App* command : {bundles, sheet, svg}) {
    command->add_option("--assets", sources.assets, "The assets folder")->capture_default_str();
    command->add_option("-o,--out", out, "Where the result goes")->required();
  }
  // This macro returns from Run by itself, with the exit code of CLI11, after a bad command line
  // or a request for help.
  CLI11_PARSE(app, argc, argv);

  // FilesBelow gives an empty list for a missing folder, so without this check a mistyped path
  // would yield bundles without scenes or pictures.
  if (!fs::is_directory(sources.assets)) throw FileError(sources.assets, "is not a folder");
  if (*sheet) {
    WriteSheet(sources.assets, prefixes, style, out);
  } else if (*svg) {
    WriteSvg(sources.assets, name, out);
  } else {
    // The pairs move into a map here; if a place was given twice, insert keeps the first.
    sources.ready_made.insert(ready_made.begin(), ready_made.end());
    WriteBundles(GatherBundles(sources), out);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tolvaret::bake

int main(int argc, char** argv) {
  try {
    // Exceptions from all the subcommands end up below as one line on the error stream and a
    // failing exit code.
    return tolvaret::bake::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tolvaret-bake: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
