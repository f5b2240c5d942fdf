// Plays the effects and the music, while the sound setting is on.
#pragma once

#include <string_view>

#include "engine/per_run.h"

namespace tolvaret {

enum class SoundEffect { Click = 1, Pick, Deal, Draw, Place1, Place2, Place3, Lose, Win };

class VeltoSoundManager : public PerRun<VeltoSoundManager> {
 public:
  void PlayEffect(SoundEffect effect);
  /// One of the three sounds of a card that lands on the table, at random.
  void PlayPlaceEffect();
  /// Starts the music from its beginning, or stops it, as the setting says.
  void PlayBackGround();
};

inline void PlayEffect(SoundEffect effect) { VeltoSoundManager::Instance().PlayEffect(effect); }
inline void PlayClick() { PlayEffect(SoundEffect::Click); }

/// The player switches the sound: a click under the old setting, then the new one is stored and the music follows.
void ChooseSound(bool on);
/// The name of the icon that shows the setting.
std::string_view SoundPicture();

}  // namespace tolvaret
