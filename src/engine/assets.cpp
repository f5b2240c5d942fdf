/*
 * Sorts the entries of each bundle by their folder and makes pictures and sounds available by
 * name. LoadBundle stores the bundle first and passes its entries to _Index, which reads fonts,
 * layouts and scenes at once but gives pictures and sounds a reader that fetches their bytes when
 * called. These readers refer to the bundle, so it must keep its address and stay loaded; the list
 * therefore holds pointers. A picture or sound loaded later replaces one of the same name.
 */
#include "engine/assets.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/layouts.h"

namespace tolvaret {
namespace {

/// "sounds/click.ogg" is "click".
std::string NameOf(const std::string& entry) {
  // Without a slash, npos + 1 wraps to 0 and the name starts at the beginning. Only the first
  // slash and the last dot count: "sounds/ui/click.v2.ogg" is "ui/click.v2".
  const std::size_t start = entry.find('/') + 1;
  return entry.substr(start, entry.rfind('.') - start);
}

template <class Map>
const auto& Lookup(const Map& map, std::string_view name, const std::string& kind) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error("there is no " + kind + " \"" + std::string(name) + "\"");
  return found->second;
}

}  // namespace

Assets::Assets(Typesetter& typesetter) : _typesetter(typesetter), _layouts(std::make_unique<Layouts>(*this)) {}

// Defined here because Layouts is an incomplete type in the header, where unique_ptr could not
// delete it.
Assets::~Assets() = default;

const Bundle& Assets::LoadBundle(std::string name, std::unique_ptr<ArchiveSource> archive) {
  const Bundle& bundle = *_bundles.emplace_back(std::make_unique<Bundle>(std::move(name), std::move(archive)));
  for (const std::string& entry : bundle.Entries()) {
    try {
      _Index(bundle, entry);
    } catch (const nlohmann::json::exception& error) {
      // Bundle::Read names the bundle in its own errors; those of JSON, a missing field included,
      // get the name here.
      throw std::runtime_error("The bundle \"" + bundle.Name() + "\" is damaged: " + entry + ": " + error.what());
    }
  }
  return bundle;
}

void Assets::_Index(const Bundle& bundle, const std::string& entry) {
  // The file name is copied, since the reader outlives this call.
  const auto reader = [&bundle](const std::string& file) { return [&bundle, file] { return bundle.Read(file); }; };

  if (entry == "pictures.json") {
    const auto index = nlohmann::json::parse(bundle.Read(entry));
    for (const auto& [name, facts] : index.items()) {
      const auto size = facts.at("size").get<std::array<float, 2>>();
      const auto slice = facts.value("slice", std::array<float, 4>{});
      _pictures[name] = std::make_shared<Picture>(Picture{name,
                                                          {size[0], size[1]},
                                                          {slice[0], slice[1], slice[2], slice[3]},
                                                          reader(facts.at("file").get<std::string>())});
    }
  } else if (entry.starts_with("sounds/")) {
    _sounds[NameOf(entry)] = {NameOf(entry), reader(entry)};
  } else if (entry.starts_with("fonts/")) {
    // Any font file not called "title" is loaded as the body font.
    _typesetter.LoadFont(NameOf(entry) == "title" ? Font::Title : Font::Body, bundle.Read(entry));
  } else if (entry.starts_with("layouts/")) {
    _layouts->AddTemplates(entry, nlohmann::json::parse(bundle.Read(entry)));
  } else if (entry.starts_with("scenes/")) {
    _layouts->AddScene(entry, NameOf(entry), nlohmann::json::parse(bundle.Read(entry)));
  }
}

const PictureRef& Assets::GetPicture(std::string_view name) const { return Lookup(_pictures, name, "picture"); }

const Sound& Assets::GetSound(std::string_view name) const { return Lookup(_sounds, name, "sound"); }

PictureRef PictureNamed(std::string_view name) { return Engine::Instance().assets().GetPicture(name); }

}  // namespace tolvaret
