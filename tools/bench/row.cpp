/*
 * Reduces samples to percentiles, formats numbers, and asks Linux for the memory and processor
 * time of a process, throwing when it has no answer.
 */
#include "bench/row.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace tolvaret::bench {

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The nearest rank, without interpolation: the median of 7 samples is at ceil(3.5) - 1 = 3, the
  // fourth. With no samples the index wraps round and at() throws.
  return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

double Megabytes(pid_t process, const std::string& field) {
  constexpr double kKilobytesInOne = 1024;
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon rules out longer field names. stod skips the blanks and stops before the unit, so
    // 2048 kB gives 2.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / kKilobytesInOne;
  }
  throw std::runtime_error("the program has ended before its memory was read");
}

Milliseconds ProcessorTime(pid_t process) {
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the program has ended before its processor time was read");
  }
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace tolvaret::bench
