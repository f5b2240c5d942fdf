// The probe is a library that is preloaded into an unchanged program and notes when each frame has been shown.
#pragma once

#include <chrono>

namespace tolvaret::bench {

using Moment = std::chrono::steady_clock::time_point;

/// The environment variable that names the file to which the probe appends one Moment a frame.
inline constexpr const char* kFrameLogVariable = "TOLVARET_FRAME_LOG";

}  // namespace tolvaret::bench
