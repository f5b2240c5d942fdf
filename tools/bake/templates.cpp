/*
 * Works out the named sets of values for a template and fills its tags with them. ReadVariants
 * yields the sets; ExpandTemplate replaces each tag with a value or an included file, whose own
 * tags are expanded in turn. Expand and ExpandTag call each other, passing along a depth that ends
 * endless nesting and the file against which includes are resolved.
 */
#include "bake/templates.h"

#include <nlohmann/json.hpp>

namespace tolvaret::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
// Deeper than any honest nesting: reaching it means that something includes itself.
constexpr int kMaxDepth = 32;

// The object wins over values already there. Strings go in without quotes and anything else as its
// JSON text, so 7 becomes "7".
Values Overlaid(Values values, const Json& object) {
  if (!object.is_object()) throw std::invalid_argument("expected an object of values, found " + object.dump());
  for (const auto& [key, value] : object.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

// An axis is an object of named choices, or the path of a file that holds one.
std::vector<Variant> CrossProduct(const Json& axes, const Values& defaults, const fs::path& folder) {
  // Starts from one nameless variant, which each axis multiplies: red and blue, then 1 and 2, give
  // red-1, red-2, blue-1 and blue-2. An axis without choices leaves nothing.
  std::vector<Variant> product = {{"", defaults}};
  for (const Json& axis : axes) {
    const Json choices = axis.is_string() ? ReadJson(folder / axis.get<std::string>()) : axis;
    std::vector<Variant> longer;
    for (const Variant& stem : product) {
      for (const auto& [name, values] : choices.items()) {
        // A choice with an empty name adds its values without changing the name, so "red" stays
        // "red" and not "red-".
        const std::string hyphen = stem.name.empty() || name.empty() ? "" : "-";
        longer.push_back({std::string(stem.name).append(hyphen).append(name), Overlaid(stem.values, values)});
      }
    }
    product = std::move(longer);
  }
  return product;
}

std::vector<Variant> ListVariants(const Json& root, const fs::path& folder) {
  // Defaults and prefix are fetched before the loop, so it does not matter where in the file they
  // stand.
  const Values defaults = Overlaid({}, root.value("$defaults", Json::object()));
  const std::string prefix = root.value("$prefix", "");

  std::vector<Variant> variants;
  for (const auto& [key, value] : root.items()) {
    if (key == "$each") {
      // "$each" holds either one list of axes or several such lists; its first element decides
      // which. An empty list makes at(0) throw.
      for (const Json& axes : value.at(0).is_array() ? value : Json::array({value})) {
        for (const Variant& made : CrossProduct(axes, defaults, folder)) {
          variants.push_back({prefix + made.name, made.values});
        }
      }
    } else if (!key.starts_with('$')) {
      // A plain key is the whole name: the prefix applies only to names made by "$each".
      variants.push_back({key, Overlaid(defaults, value)});
    } else if (key != "$defaults" && key != "$prefix") {
      throw std::invalid_argument("unknown key " + key);
    }
  }
  return variants;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Where the tag that opens at `start` closes, tags within it skipped.
std::size_t FindClose(std::string_view text, std::size_t start) {
  // In "{{a{{b}}}}" the count goes 1, 2, 1, 0, so the result is 8, where the outer tag begins to
  // close.
  int open_tags = 0;
  for (std::size_t at = start; at < text.size(); ++at) {
    const std::string_view pair = text.substr(at, 2);
    if (pair != kOpen && pair != kClose) continue;
    open_tags += pair == kOpen ? 1 : -1;
    if (open_tags == 0) return at;
    // Steps over the second character of the pair, so that "}}}}" counts as two closings and not
    // three.
    ++at;
  }
  return text.npos;
}

std::string Expand(std::string_view text, const fs::path& file, const Values& values, int depth);

std::string ExpandTag(std::string_view tag, const fs::path& file, const Values& values, int depth) {
  if (tag.starts_with('>')) {
    // The path is relative to the folder of the file that holds the tag, not to the template where
    // expansion began.
    const fs::path part = (file.parent_path() / Trimmed(tag.substr(1))).lexically_normal();
    if (!fs::is_regular_file(part)) throw FileError(file, "includes " + part.string() + ", which does not exist");
    return Expand(ReadFile(part), part, values, depth);
  }
  const auto value = values.find(std::string(tag));
  if (value == values.end()) throw FileError(file, "no value for {{" + std::string(tag) + "}}");
  // A value may contain tags of its own; an include in it is resolved against the file that uses
  // the value.
  return Expand(value->second, file, values, depth);
}

std::string Expand(std::string_view text, const fs::path& file, const Values& values, int depth) {
  if (depth > kMaxDepth) throw FileError(file, "a value or an include refers to itself");
  std::string result;
  for (std::size_t open = text.find(kOpen); open != text.npos; open = text.find(kOpen)) {
    const std::size_t close = FindClose(text, open);
    if (close == text.npos) throw FileError(file, "a {{ is never closed");
    const std::string_view inner = text.substr(open + kOpen.size(), close - open - kOpen.size());
    result += text.substr(0, open);
    // The inside is expanded first, so a name can be put together: if b is "red", "{{fill-{{b}}}}"
    // looks up "fill-red". Both calls go one level deeper, so a value that contains its own tag
    // reaches the limit instead of overflowing the stack.
    result += ExpandTag(Trimmed(Expand(inner, file, values, depth + 1)), file, values, depth + 1);
    // Only the text after the tag is searched again, since what was inserted is already fully
    // expanded.
    text.remove_prefix(close + kClose.size());
  }
  return result += text;
}

}  // namespace

std::vector<Variant> ReadVariants(const fs::path& file) {
  // This stays outside the try because ReadJson already names the file in its errors; wrapping
  // them again would repeat the path.
  const Json root = ReadJson(file);
  try {
    return ListVariants(root, file.parent_path());
  } catch (const std::exception& error) {
    throw FileError(file, error.what());
  }
}

std::string ExpandTemplate(const fs::path& file, const Values& values) {
  return Expand(ReadFile(file), file, values, 0);
}

}  // namespace tolvaret::bake
