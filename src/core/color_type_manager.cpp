/*
 * Keeps the colour in play of each mode as a number in the store, and for Morva the colour before
 * it too. Nothing is cached: each getter reads the store again and passes the range that its
 * family allows. Initialize first carries over colours that were stored by name.
 */
#include "core/color_type_manager.h"

#include "core/config.h"
#include "core/first_run.h"
#include "core/game_type_manager.h"
#include "core/io_manager.h"

namespace tolvaret {
namespace {

using namespace keys;

/// Only Morva has the dark side's colours.
VeltoColorType ReadColor(std::string_view key, VeltoGameType mode) {
  // The family's number of suits is the limit, so a colour that only Morva has is out of range in
  // the other modes.
  const int count = WithFamily(mode, []<class F>(F) { return static_cast<int>(std::size(F::kSuits)); });
  return static_cast<VeltoColorType>(IOManager::Instance().GetInt(key, 0, IndexRange(count)));
}

}  // namespace

void VeltoColorTypeManager::Initialize() {
  IOManager& store = IOManager::Instance();
  for (const VeltoGameType mode : kModes) {
    const int color = MigrateName(store, KEY_VELTO_COLOR_PLAY[mode], KEY_VELTO_COLOR_PLAY_INDEX[mode], kColorNames);
    if (mode == VeltoGameType::MORVA) {
      // Hands on the colour in play that was just taken over, so it has to come after that
      // migration.
      MigrateName(store, KEY_VELTO_LAST_COLOR_PLAY, KEY_VELTO_LAST_COLOR_PLAY_INDEX, kColorNames, color);
    }
  }
}

VeltoColorType VeltoColorTypeManager::GetColorPlay() const {
  return ReadColor(KEY_VELTO_COLOR_PLAY_INDEX[PlayingMode()], PlayingMode());
}

void VeltoColorTypeManager::SetColorPlay(VeltoColorType color) {
  // Must come before the write below, which replaces the value that GetColorPlay reads. Going from
  // red to blue leaves red as the last colour; setting blue again makes blue the last one too.
  if (PlayingMode() == VeltoGameType::MORVA) SetLastColorPlay(GetColorPlay());
  IOManager::Instance().Set(KEY_VELTO_COLOR_PLAY_INDEX[PlayingMode()], static_cast<int>(color), true);
}

VeltoColorType VeltoColorTypeManager::GetLastColorPlay() const {
  return ReadColor(KEY_VELTO_LAST_COLOR_PLAY_INDEX, VeltoGameType::MORVA);
}

void VeltoColorTypeManager::SetLastColorPlay(VeltoColorType color) {
  IOManager::Instance().Set(KEY_VELTO_LAST_COLOR_PLAY_INDEX, static_cast<int>(color), true);
}

}  // namespace tolvaret
