/*
 * Appends each event to a file as one line of JSON, moving the file aside before it would outgrow
 * its limit.
 */
#include "platform/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace tolvaret::platform {

void LocalAnalytics::Initialize(std::function<void()> done, std::function<void(bool)> /*onHide*/) {
  _initialized = true;
  done();
}

void LocalAnalytics::ActivateApp() {
  if (!std::exchange(_activated, true)) LogEvent("ACTIVATE APP", 1);
}

void LocalAnalytics::LogEvent(std::string_view name, float valueToSum) {
  const nlohmann::ordered_json event{{"time", _clock.UnixSeconds()}, {"event", name}, {"value", valueToSum}};
  const std::string line = event.dump() + '\n';

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_file, error);
  // A missing file sets the error and skips the move. Otherwise 262,100 bytes and a line of 60
  // exceed 262,144, so the line begins a new file.
  if (!error && size + line.size() > kLargestFile) {
    std::filesystem::rename(_file, std::filesystem::path(_file).replace_extension(".old.jsonl"), error);
  }
  // Flushed before the check, so that a failed write shows; only the first failure is logged.
  const bool written = (std::ofstream(_file, std::ios::app) << line << std::flush).good();
  if (!written && !std::exchange(_failureLogged, true)) Log("cannot write " + _file.string());
}

}  // namespace tolvaret::platform
