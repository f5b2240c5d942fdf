/*
 * Turns the SVG files below the art folder into expanded, measured pictures. For each source,
 * VariantsOf supplies names and values, ExpandTemplate fills them in, and Measure reads the sizes
 * from the result, so a size may itself come from a template value. The first bad source throws,
 * so a caller gets the whole list or none.
 */
#include "bake/pictures.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include "bake/templates.h"

namespace tolvaret::bake {
namespace {

// A folder of this name, at any depth, holds pieces for templates to include; its files do not
// become pictures.
constexpr std::string_view kFragmentFolder = "parts";

// The numbers of an attribute of the root element: exactly `count` of them, or none when it is absent.
std::vector<double> RootNumbers(const Picture& picture, const std::string& attribute, std::size_t count) {
  const std::size_t start = picture.svg.find("<svg");
  if (start == std::string::npos) throw picture.Error("has no <svg> element");
  // Only the opening tag is searched, as text. Spacing and quotes are made uniform first, so that
  // one search string fits every way of writing it.
  std::string root = picture.svg.substr(start, picture.svg.find('>', start) - start);
  const auto is_space = [](unsigned char c) { return std::isspace(c) != 0; };
  std::ranges::replace_if(root, is_space, ' ');
  std::ranges::replace(root, '\'', '"');

  // The space in front keeps "width" from matching inside "stroke-width".
  const std::string lead = " " + attribute + "=\"";
  const std::size_t at = root.find(lead);
  if (at == std::string::npos) return {};
  const std::size_t first = at + lead.size();
  std::istringstream text(root.substr(first, root.find('"', first) - first));
  std::vector<double> numbers(std::istream_iterator<double>(text), {});
  // Reading stops at the first thing that is not a number, so "12px" leaves text over and is
  // refused. The count is compared before min, which needs at least one number.
  if (!text.eof() || numbers.size() != count || std::ranges::min(numbers) < 0) {
    throw picture.Error(attribute + " must be " + std::to_string(count) + " plain number(s), none negative");
  }
  return numbers;
}

double RootNumber(const Picture& picture, const std::string& attribute, double fallback) {
  const std::vector<double> numbers = RootNumbers(picture, attribute, 1);
  const double number = numbers.empty() ? fallback : numbers.front();
  if (number == 0) throw picture.Error("the root needs a " + attribute + " above zero");
  return number;
}

void Measure(Picture& picture) {
  // A fallback of 0 makes an attribute compulsory, because RootNumber refuses zero; data-scale may
  // be left out.
  picture.width = RootNumber(picture, "width", 0);
  picture.height = RootNumber(picture, "height", 0);
  picture.largest_scale = RootNumber(picture, "data-scale", 1);
  picture.slice = RootNumbers(picture, "data-slice", 4);
  const std::vector<double>& slice = picture.slice;
  // Borders that just meet are allowed: at width 100, left 50 and right 50 pass, but 60 and 50 do
  // not.
  if (!slice.empty() && (slice[0] + slice[2] > picture.width || slice[1] + slice[3] > picture.height)) {
    throw picture.Error("the borders of data-slice overlap");
  }
}

std::vector<Variant> VariantsOf(const fs::path& source) {
  // For "red.svg" the list is "red.variants.json"; without one, the source gives a single picture
  // named "red".
  const fs::path list = fs::path(source).replace_extension(".variants.json");
  if (fs::exists(list)) return ReadVariants(list);
  return {{source.stem().string(), {}}};
}

}  // namespace

std::vector<Picture> FindPictures(const fs::path& art) {
  std::vector<Picture> pictures;
  std::map<std::string, fs::path> source_of;
  for (const fs::path& source : FilesBelow(art, ".svg")) {
    const fs::path relative = source.lexically_relative(art);
    if (std::find(relative.begin(), relative.end(), kFragmentFolder) != relative.end()) continue;
    // "menu/cards/red.svg" belongs to the bundle "menu" and, without variants, is named
    // "cards/red".
    const fs::path bundle = *relative.begin();
    const fs::path folder = relative.lexically_relative(bundle).parent_path();

    for (const Variant& variant : VariantsOf(source)) {
      Picture picture{.name = (folder / variant.name).generic_string(),
                      .bundle = bundle.string(),
                      .source = source,
                      .svg = ExpandTemplate(source, variant.values)};
      Measure(picture);
      // Names must be unique across all bundles, not just within one, since the bundle is no part
      // of the name.
      const auto [first, is_new] = source_of.emplace(picture.name, source);
      if (!is_new) throw picture.Error("the name is already taken by " + first->second.string());
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

}  // namespace tolvaret::bake
