// Turns the layout files of docs/scenes.md into blueprints: trees that can be built without looking at JSON again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/node.h"

namespace tolvaret {

class Assets;
struct ClipSet;

struct Blueprint {
  NodeProperties properties;
  std::vector<std::function<void(Node&)>> widgets;
  std::vector<Blueprint> children;

  /// Makes the nodes as the last child of `parent`.
  NodeRef Build(Node& parent) const;
};

/// Everything is compiled on first use, when all bundles are there. Errors name the file and the node.
class Layouts {
 public:
  explicit Layouts(const Assets& assets) : _assets(assets) {}

  void AddTemplates(const std::string& file, nlohmann::json contents);
  void AddScene(const std::string& file, const std::string& name, nlohmann::json root);

  const Blueprint& Scene(std::string_view name);
  const Blueprint& Template(std::string_view name);
  std::shared_ptr<const ClipSet> Clips(std::string_view name);
  const Assets& assets() const { return _assets; }

 private:
  struct Source {
    std::string file;
    std::shared_ptr<const nlohmann::json> json;
    std::shared_ptr<const Blueprint> blueprint;
    std::shared_ptr<const ClipSet> clips;
  };
  using Sources = std::map<std::string, Source, std::less<>>;

  static void _Add(Sources& sources, const std::string& file, const std::string& name, nlohmann::json json);
  static Source& _Find(Sources& sources, std::string_view name, const std::string& kind);
  nlohmann::json _Resolve(nlohmann::json node, int depth = 0);
  Blueprint _Compile(nlohmann::json node, std::string_view file);

  const Assets& _assets;
  Sources _scenes, _templates, _animators;
};

}  // namespace tolvaret
