#include "platform/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tolvaret::platform {

void ReturnLargeBlocksAtOnce() {
#ifdef M_MMAP_THRESHOLD
  constexpr int kLargeBlock = 72 << 10;  // less than a small card, more than the blocks of Mesa's every frame
  constexpr int kSpareRoom = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kSpareRoom);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnUnusedMemory() {
#ifdef M_TRIM_THRESHOLD
  malloc_trim(0);
#endif
}

}  // namespace tolvaret::platform
