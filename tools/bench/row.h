// A row of the table that the benchmark prints, and the functions that measure one each.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tolvaret::bench {

struct Row {
  std::string figure, baseline;
  double ratio = 0;
  bool met = false;
  std::string detail;
};

Row MeasureLaunch();
Row MeasurePeakMemory();
Row MeasureDrawing();
Row MeasureSpeed();
Row MeasureLongRecord();
Row MeasureGrowth();
Row MeasureMinimised();

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The value that this share of the samples does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }
std::string Fixed(double value, int decimals = 1);

/// A size in the status that the system keeps of a process, such as "VmRSS". A megabyte is 2^20 bytes.
double Megabytes(pid_t process, const std::string& field);
/// Of all its threads, in the program and in the kernel.
Milliseconds ProcessorTime(pid_t process);

}  // namespace tolvaret::bench
