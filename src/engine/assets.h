// What the loaded bundles hold, by name. Every lookup throws, with the name, when there is no such thing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle.h"
#include "engine/picture.h"

namespace tolvaret {

class Layouts;
class Typesetter;

class Assets {
 public:
  explicit Assets(Typesetter& typesetter);
  ~Assets();

  /// The bundle stays open for the rest of the run. Throws, naming it, when it is damaged.
  const Bundle& LoadBundle(std::string name, std::unique_ptr<ArchiveSource> archive);

  const PictureRef& GetPicture(std::string_view name) const;
  const Sound& GetSound(std::string_view name) const;
  Layouts& layouts() { return *_layouts; }

 private:
  void _Index(const Bundle& bundle, const std::string& entry);

  Typesetter& _typesetter;
  std::vector<std::unique_ptr<Bundle>> _bundles;
  std::map<std::string, PictureRef, std::less<>> _pictures;
  std::map<std::string, Sound, std::less<>> _sounds;
  std::unique_ptr<Layouts> _layouts;
};

}  // namespace tolvaret
