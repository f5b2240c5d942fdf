// The game's files on an ordinary file system.
#pragma once

#include "engine/device.h"

namespace tolvaret::platform {

class LocalFiles final : public Files {
 public:
  /// The application folder is the executable's own or, once installed, ../share/tolvaret.
  explicit LocalFiles(std::filesystem::path dataFolder);

  std::filesystem::path ApplicationFolder() const override { return _applicationFolder; }
  std::filesystem::path StreamingFolder() const override;
  std::filesystem::path DataFolder() const override { return _dataFolder; }

  bool Exists(const std::filesystem::path& path) const override;
  std::optional<Bytes> Read(const std::filesystem::path& path) const override;
  std::unique_ptr<ArchiveSource> Open(const std::filesystem::path& path) const override;
  /// A desktop application is not packed, so there is no such file.
  std::optional<Bytes> ReadPacked(const std::string& /*address*/) const override { return std::nullopt; }
  bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
  bool Remove(const std::filesystem::path& path) override;

 private:
  std::filesystem::path _applicationFolder, _dataFolder;
};

}  // namespace tolvaret::platform
