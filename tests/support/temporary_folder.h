// An empty folder that is gone after the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tolvaret {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tolvaret-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards the string holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
  }
  ~TemporaryFolder() {
    // With an error code, remove_all reports failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  // Two copies would both delete the same folder.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace tolvaret
