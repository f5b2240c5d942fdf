// Sound through SDL_mixer. Without an audio device it is silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/device.h"
#include "platform/owned.h"
#include "platform/subsystem.h"

namespace tolvaret::platform {

class MixerAudio final : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  void PlayEffect(const Sound& sound) override;
  void PlayMusic(const Sound& sound) override;
  void StopMusic() override;
  /// Holds all sound where it stands, or lets it go on.
  void SetPaused(bool paused) const;

 private:
  Subsystem _subsystem{SDL_INIT_AUDIO};
  bool _open;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> _effects;  // null for a damaged one
  Bytes _musicFile;                                                 // decoded bit by bit as it plays
  Owned<Mix_Music, Mix_FreeMusic> _music;
};

}  // namespace tolvaret::platform
