/*
 * Keeps the two modes in memory and writes each change through to the store, where a mode is its
 * number in the enum.
 */
#include "core/game_type_manager.h"

#include "core/config.h"
#include "core/io_manager.h"

namespace tolvaret {
namespace {

// Reordering the enum would change the meaning of values already stored.
VeltoGameType Load(std::string_view key) { return static_cast<VeltoGameType>(IOManager::Instance().GetInt(key, 0)); }

// Setting the mode already held costs no save; a real change also writes everything else waiting
// in the store's cache.
void Change(VeltoGameType& held, VeltoGameType mode, std::string_view key) {
  if (held == mode) return;
  held = mode;
  IOManager::Instance().Set(key, static_cast<int>(mode), true);
}

}  // namespace

VeltoGameTypeManager::VeltoGameTypeManager()
    : _mainGameRule(Load(keys::KEY_VELTO_MAIN_RULES_INDEX)),
      _playingGameRule(Load(keys::KEY_VELTO_RULES_PLAYING_INDEX)) {}

void VeltoGameTypeManager::SetMainGameRule(VeltoGameType mode) {
  Change(_mainGameRule, mode, keys::KEY_VELTO_MAIN_RULES_INDEX);
}

void VeltoGameTypeManager::SetPlayingGameRule(VeltoGameType mode) {
  Change(_playingGameRule, mode, keys::KEY_VELTO_RULES_PLAYING_INDEX);
}

}  // namespace tolvaret
