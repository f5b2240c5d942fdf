// The process's use of memory.
#pragma once

namespace tolvaret::platform {

/// Left to itself, glibc keeps the memory of freed pictures, in a heap for each thread that has decoded one.
void ReturnLargeBlocksAtOnce();
/// Gives the gaps in the heap back to the system. Too slow to do in every frame.
void ReturnUnusedMemory();

}  // namespace tolvaret::platform
