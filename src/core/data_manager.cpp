/*
 * Opens the store in a fixed order and adds to stored numbers without overflow.
 */
#include "core/data_manager.h"

#include <algorithm>
#include <limits>

#include "core/io_manager.h"

namespace tolvaret {

VeltoDataManager::VeltoDataManager(Vec2 screen) : _store(IOManager::Instance()), _screen(screen) {
  // Goes first, so that the loads below find defaults in place of missing values.
  _Init();
  _LoadProfiles();
  for (const VeltoGameType mode : kModes) _LoadSavedMatch(mode);
  _LoadMetaGame();
}

void VeltoDataManager::_Add(std::string_view key, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits: 2147483647 plus 1 stays at 2147483647.
  const auto sum = std::clamp<std::int64_t>(_store.GetInt(key, 0) + amount, Limits::min(), Limits::max());
  _store.Set(key, static_cast<int>(sum), true);
}

}  // namespace tolvaret
