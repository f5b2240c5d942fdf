/*
 * Plays effects and one piece of music at a time through SDL_mixer. An effect is decoded at its
 * first use and kept by name, while music is read anew each time. If the device did not open,
 * requests to play or pause do nothing.
 */
#include "platform/mixer_audio.h"

namespace tolvaret::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // 23 ms: a card is heard as it is seen to land
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1, kForever = -1;

SDL_RWops* Stream(const Bytes& file) { return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())); }

void ReportDamaged(const Sound& sound) { Log("cannot play the sound " + sound.name + ": " + Mix_GetError()); }

}  // namespace

MixerAudio::MixerAudio()
    : _open(_subsystem.Running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
  if (_open) {
    Mix_AllocateChannels(kEffectChannels);
  } else {
    Log("There is no audio device, so the game runs without sound.");
  }
}

MixerAudio::~MixerAudio() {
  // Music and effects must be freed before the mixer closes.
  StopMusic();
  _effects.clear();
  if (_open) Mix_CloseAudio();
  Mix_Quit();
}

void MixerAudio::PlayEffect(const Sound& sound) {
  if (!_open) return;
  const auto [effect, isNew] = _effects.try_emplace(sound.name);
  if (isNew) {
    // The chunk holds its own decoded samples, so the file's bytes may go after this statement. A
    // failure stays in the map as null, so it is reported once and not tried again.
    effect->second.reset(Mix_LoadWAV_RW(Stream(sound.read()), SDL_TRUE));
    if (!effect->second) ReportDamaged(sound);
  }
  if (effect->second) Mix_PlayChannel(kAnyChannel, effect->second.get(), 0);
}

void MixerAudio::PlayMusic(const Sound& sound) {
  if (!_open) return;
  // The old music still reads from _musicFile, so it must go before the bytes are replaced.
  StopMusic();
  _musicFile = sound.read();
  _music.reset(Mix_LoadMUS_RW(Stream(_musicFile), SDL_TRUE));
  if (!_music || Mix_PlayMusic(_music.get(), kForever) != 0) ReportDamaged(sound);
}

void MixerAudio::StopMusic() {
  _music.reset();
  _musicFile = Bytes();
}

void MixerAudio::SetPaused(bool paused) const {
  if (!_open) return;
  if (paused) {
    Mix_Pause(kAnyChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAnyChannel);
    Mix_ResumeMusic();
  }
}

}  // namespace tolvaret::platform
