// The process's use of memory.
#pragma once

namespace tolvaret::platform {

/// Left to itself, glibc learns from the first decoded backdrop to hold on to blocks of that size, in every thread.
void ReturnLargeBlocksAtOnce();

}  // namespace tolvaret::platform
