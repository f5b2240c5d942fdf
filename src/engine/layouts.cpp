/*
 * Keeps the raw JSON of scenes, templates and animators by name and compiles an entry when it is
 * first asked for. _Compile works down the tree: _Resolve merges a node with the template it uses,
 * ReadNode reads its keys, and children with an "each" are copied, filled in and compiled one by
 * one. The finished Blueprint is cached in its Source, and Build can make nodes from it as often
 * as needed.
 */
#include "engine/layouts.h"

#include <nlohmann/json.hpp>

#include "engine/layout_keys.h"

namespace tolvaret {
namespace {

using Json = nlohmann::json;

// Limits how deep templates can be stacked when the root of one uses another. A root that leads
// back to itself is stopped when _Resolve reaches depth 17.
constexpr int kDeepestUse = 16;

/// An error that already says where it is.
struct LayoutError : std::runtime_error {
  LayoutError(std::string_view file, std::string_view name, const std::exception& cause)
      : std::runtime_error(std::string(file) + ": \"" + std::string(name) + "\": " + cause.what()) {}
};

Json Take(Json& object, const char* key, Json otherwise = nullptr) {
  const auto found = object.find(key);
  if (found == object.end()) return otherwise;
  Json value = std::move(*found);
  object.erase(found);
  return value;
}

// With i = 2, "coin{i}" becomes "coin2", while a text that is nothing but "{i}" becomes the number
// 2 itself.
void SubstituteInText(Json& value, const Json& params) {
  auto& text = value.get_ref<std::string&>();
  for (std::size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) return;
    const auto param = params.find(text.substr(open + 1, close - open - 1));
    if (param == params.end()) {
      // An unknown name stays as written, which lets a later pass fill it: a template's parameters
      // first, the row of an "each" afterwards.
      open = close;
    } else if (open == 0 && close + 1 == text.size()) {
      // This destroys the string that text refers to, so nothing may follow but the return.
      value = *param;
      return;
    } else {
      const std::string spliced = param->is_string() ? param->get<std::string>() : param->dump();
      text.replace(open, close - open + 1, spliced);
      // Goes on behind the inserted text, so braces in a parameter are not filled in again.
      open += spliced.size();
    }
  }
}

// Works on values, not keys. The parameters are a copy, since erasing "i" must hold only for this
// branch and not for its siblings.
void Substitute(Json& value, Json params) {
  if (value.is_string()) return SubstituteInText(value, params);
  if (!value.is_structured()) return;
  if (value.contains("each")) params.erase("i");  // it counts for itself
  for (Json& element : value) Substitute(element, params);
}

/// The parameters of each copy that an "each" asks for.
Json RowsOf(const Json& each) {
  // 3 gives i = 0, 1, 2; [2, 5] includes both ends and gives 2 to 5; a list of objects gives one
  // row for each. An empty list counts as listed and gives no copies.
  const bool listed = each.is_array() && (each.empty() || each[0].is_object());
  const int first = listed || each.is_number() ? 0 : each.at(0).get<int>();
  const int end = listed             ? static_cast<int>(each.size())
                  : each.is_number() ? each.get<int>()
                                     : each.at(1).get<int>() + 1;
  Json rows = Json::array();
  for (int i = first; i < end; ++i) {
    rows.push_back(listed ? each[i] : Json::object());
    rows.back().emplace("i", i);
  }
  return rows;
}

Vec2 GridOffset(const Json& grid, int index) {
  if (grid.is_null()) return {};
  const int columns = grid.value("columns", 0);
  // Index 4 in 3 columns is column 1, row 1, so a step of [100, -80] gives (100, -80). Without
  // columns the step is multiplied by the index: 4 steps of [100, 0] give (400, 0).
  return ReadVec2(grid.at("step")) * (columns > 0 ? Vec2(index % columns, index / columns) : Vec2(index));
}

Json* FindNamed(Json& node, const Json& name) {
  if (node.value("name", Json()) == name) return &node;
  if (const auto children = node.find("children"); children != node.end()) {
    for (Json& child : *children) {
      if (Json* found = FindNamed(child, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

NodeRef Blueprint::Build(Node& parent) const {
  NodeRef node = parent.AddChild(properties);
  // The children come first, so a widget is added to a node whose subtree is complete.
  for (const Blueprint& child : children) child.Build(*node);
  for (const auto& add : widgets) add(*node);
  return node;
}

void Layouts::AddTemplates(const std::string& file, Json contents) {
  for (auto [key, sources] : {std::pair{"templates", &_templates}, std::pair{"animators", &_animators}}) {
    Json section = Take(contents, key);
    for (const auto& entry : section.items()) _Add(*sources, file, entry.key(), std::move(entry.value()));
  }
  if (!contents.empty()) throw std::runtime_error(file + ": unknown key \"" + contents.begin().key() + "\"");
}

void Layouts::AddScene(const std::string& file, const std::string& name, Json root) {
  root["name"] = name;
  root["stretch"] = true;
  _Add(_scenes, file, name, std::move(root));
}

const Blueprint& Layouts::Scene(std::string_view name) {
  Source& source = _Find(_scenes, name, "scene");
  if (!source.blueprint) source.blueprint = std::make_shared<Blueprint>(_Compile(*source.json, source.file));
  return *source.blueprint;
}

const Blueprint& Layouts::Template(std::string_view name) {
  Source& source = _Find(_templates, name, "template");
  // Compiling a node that merely uses the template fills in its default parameters, which the
  // stored JSON still has as placeholders.
  if (!source.blueprint) source.blueprint = std::make_shared<Blueprint>(_Compile({{"use", name}}, source.file));
  return *source.blueprint;
}

std::shared_ptr<const ClipSet> Layouts::Clips(std::string_view name) {
  Source& source = _Find(_animators, name, "animator");
  try {
    if (!source.clips) source.clips = ReadClipSet(*source.json);
  } catch (const std::exception& cause) {
    throw LayoutError(source.file, name, cause);
  }
  return source.clips;
}

void Layouts::_Add(Sources& sources, const std::string& file, const std::string& name, Json json) {
  const auto [place, added] = sources.try_emplace(name, Source{file, std::make_shared<Json>(std::move(json))});
  if (!added) throw std::runtime_error(file + ": \"" + name + "\" is already defined in " + place->second.file);
}

Layouts::Source& Layouts::_Find(Sources& sources, std::string_view name, const std::string& kind) {
  const auto found = sources.find(name);
  if (found == sources.end()) throw std::runtime_error("there is no " + kind + " \"" + std::string(name) + "\"");
  return found->second;
}

// Replaces the node's "use" by the template, with the node's own keys and children on top.
Json Layouts::_Resolve(Json node, int depth) {
  if (!node.contains("use")) return node;
  if (depth > kDeepestUse) throw std::runtime_error("a template uses itself");

  const std::string name = Take(node, "use");
  Json base = *_Find(_templates, name, "template").json;
  Json params = Take(base, "params", Json::object());
  const Json given = Take(node, "with", Json::object());
  for (const auto& [key, value] : given.items()) {
    if (!params.contains(key)) {
      std::string message = '"' + name;
      message.append("\" has no parameter \"").append(key).append("\"");
      throw std::runtime_error(message);
    }
    params[key] = value;
  }
  // Done before the inner "use" is resolved, so parameters can be handed on through its "with".
  Substitute(base, params);
  base.emplace("name", name);
  base = _Resolve(std::move(base), depth + 1);

  for (Json& child : Take(node, "children", Json::array())) {
    Json* receiver = base.contains("into") ? FindNamed(base, base["into"]) : &base;
    if (!receiver) throw std::runtime_error("\"" + name + "\" has no node " + base["into"].dump());
    (*receiver)["children"].push_back(std::move(child));
  }
  // A widget given in short, such as "text": "Play", changes only that part of the template's.
  ExpandShorthands(base);
  ExpandShorthands(node);
  // Objects merge key by key, arrays are replaced whole, and null removes the template's key. The
  // node's children were taken out above, or they would replace the template's.
  base.merge_patch(node);
  return base;
}

Blueprint Layouts::_Compile(Json node, std::string_view file) {
  const std::string label = node.is_object() ? node.value("name", node.value("use", "")) : "";
  try {
    if (node.contains("use")) file = _Find(_templates, node["use"].get<std::string>(), "template").file;
    node = _Resolve(std::move(node));
    node.erase("into");
    Json children = Take(node, "children", Json::array());

    Blueprint blueprint = ReadNode(std::move(node), *this);
    blueprint.properties.source = file;
    for (Json& child : children) {
      const Json each = Take(child, "each");
      if (each.is_null()) {
        blueprint.children.push_back(_Compile(std::move(child), file));
        continue;
      }
      const Json grid = Take(child, "grid");
      // Counts copies, not "i": with [2, 5] the first copy has i = 2 but still gets no offset.
      int index = 0;
      for (const Json& row : RowsOf(each)) {
        Json copy = child;
        Substitute(copy, row);
        blueprint.children.push_back(_Compile(std::move(copy), file));
        blueprint.children.back().properties.position += GridOffset(grid, index++);
      }
    }
    return blueprint;
  } catch (const LayoutError&) {
    // An inner node has already named its place; wrapping it again would bury that under the names
    // of its parents.
    throw;
  } catch (const std::exception& cause) {
    throw LayoutError(file, label, cause);
  }
}

}  // namespace tolvaret
