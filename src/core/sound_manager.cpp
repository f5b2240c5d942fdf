/*
 * Plays clips by effect and starts or stops the music, asking for the stored sound setting on each
 * call instead of keeping a copy.
 */
#include "core/sound_manager.h"

#include <array>
#include <string_view>

#include "core/data_manager.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

/// By SoundEffect, which counts from 1.
constexpr auto kClips = std::to_array<std::string_view>(
    {"", "click", "pick", "deal", "draw", "place-1", "place-2", "place-3", "lose", "win"});
constexpr std::array kPlaceEffects{SoundEffect::Place1, SoundEffect::Place2, SoundEffect::Place3};

}  // namespace

void VeltoSoundManager::PlayEffect(SoundEffect effect) {
  if (!Data().GetSound()) return;
  Engine& engine = Engine::Instance();
  // An effect's number is its index in kClips: Click is 1 and gives "click", Win is 9 and gives
  // "win". No effect is 0, so the first entry only fills the place.
  engine.device().audio.PlayEffect(engine.assets().GetSound(kClips.at(static_cast<std::size_t>(effect))));
}

void VeltoSoundManager::PlayPlaceEffect() { PlayEffect(Rng().Pick(kPlaceEffects)); }

void VeltoSoundManager::PlayBackGround() {
  Engine& engine = Engine::Instance();
  if (Data().GetSound()) {
    engine.device().audio.PlayMusic(engine.assets().GetSound("music"));
  } else {
    engine.device().audio.StopMusic();
  }
}

void ChooseSound(bool on) {
  // Going from on to off is therefore heard, while going from off to on is silent.
  PlayClick();
  Data().SetSound(on);
  // Must follow SetSound, as it reads the setting back.
  VeltoSoundManager::Instance().PlayBackGround();
}

std::string_view SoundPicture() { return Data().GetSound() ? "icons/sound-on" : "icons/sound-off"; }

}  // namespace tolvaret
