/*
 * Reads, writes and lists whole files, and turns a failed read, parse or write of the bytes into a
 * FileError that names the file.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tolvaret::bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // On some systems a folder can be opened as a stream, so the kind of file is checked as well.
  if (!in || !fs::is_regular_file(file)) throw FileError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

nlohmann::ordered_json ReadJson(const fs::path& file) {
  try {
    return nlohmann::ordered_json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& error) {
    throw FileError(file, error.what());
  }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The draft lies beside its target, so that the rename stays within one file system.
  const fs::path draft = file.string() + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so a full disk shows up in the check below, before the old file is
  // replaced.
  out.close();
  if (!out) throw FileError(file, "cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

}  // namespace tolvaret::bake
