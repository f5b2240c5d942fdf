/*
 * Finds or makes the player's data folder and claims it with an advisory lock, which lasts as long
 * as the DataFolder object keeps the directory open.
 */
#include "platform/data_folder.h"

#include <SDL.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tolvaret::platform {

std::filesystem::path DataFolder::Default() {
  const Owned<char, SDL_free> path(SDL_GetPrefPath("", "Tolvaret"));
  if (!path) throw std::runtime_error(std::string("there is no data folder (") + SDL_GetError() + "); try --data-dir");
  return path.get();
}

// The path is made absolute, so a later change of working directory does not matter.
DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
  const std::string subject = "the data folder " + _path.string();
  std::error_code error;
  std::filesystem::create_directories(_path, error);
  if (error) throw std::runtime_error(subject + " cannot be made: " + error.message());

  // Opening a directory only shows that it can be read, hence the access check. Its descriptor
  // then carries the lock.
  _lock.reset(opendir(_path.c_str()));
  if (!_lock || access(_path.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(subject + " cannot be written: " + std::strerror(errno));
  }
  // A file system without locks fails in another way, and is no reason to refuse to run.
  if (flock(dirfd(_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(subject + " is in use by another running copy of the game");
  }
}

}  // namespace tolvaret::platform
