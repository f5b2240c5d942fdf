#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "assets/shipped_bundle.h"

namespace tolvaret {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::size_t kSecond = kRate * kChannels;  // in samples

using Samples = std::vector<float>;

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

double Peak(std::span<const float> samples) {
  return Decibels(std::max(std::ranges::max(samples), -std::ranges::min(samples)));
}

double Level(std::span<const float> samples) {
  return Decibels(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

// The level of the loudest tenth of a second, which is about how loud a short sound seems.
double Loudness(std::span<const float> samples) {
  constexpr std::size_t kWindow = kSecond / 10;
  double loudest = -HUGE_VAL;
  for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 10) {
    loudest = std::max(loudest, Level(samples.subspan(at, kWindow)));
  }
  return loudest;
}

// Decodes with the game's own mixer, so a format that it cannot play fails here.
class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  static Samples Decode(const Bytes& file) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (chunk == nullptr) throw std::runtime_error(Mix_GetError());
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    Samples samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
  }
};

TEST_F(Sounds, EffectsAreEvenlyLoudUnclippedPromptAndEndInSilence) {
  const Bundle bundle = CommonBundle();
  for (const std::string name : {"click", "pick", "deal", "draw", "place-1", "place-2", "place-3", "lose", "win"}) {
    SCOPED_TRACE(name);
    const Samples samples = Decode(bundle.Read("sounds/" + name + ".wav"));
    ASSERT_GE(samples.size(), kSecond / 10);
    EXPECT_NEAR(Loudness(samples), -20, 3);
    EXPECT_LT(Peak(samples), -3);
    EXPECT_GT(Peak(std::span(samples).first(kSecond / 20)), -30);
    EXPECT_LT(Peak(std::span(samples).last(kSecond / 1000)), -60);
  }
}

TEST_F(Sounds, MusicStaysBehindTheEffectsAndLoopsWithoutASeam) {
  const Samples music = Decode(LoadingBundle().Read("sounds/music.ogg"));
  ASSERT_GE(music.size(), 60 * kSecond);
  EXPECT_NEAR(Level(music), -29, 3);
  EXPECT_LT(Peak(music), -6);

  // No hole: the end still sounds, and it rings on into the beginning before the first notes have risen.
  const std::span<const float> ending = std::span(music).last(kSecond / 20);
  EXPECT_GT(Level(ending), Level(music) - 12);
  EXPECT_GT(Level(std::span(music).first(kSecond / 500)), Level(ending) - 9);

  // No click: the step across the join is no larger than the steps that lead up to it.
  float largest_step = 0;
  for (std::size_t i = kChannels; i < ending.size(); ++i) {
    largest_step = std::max(largest_step, std::abs(ending[i] - ending[i - kChannels]));
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    EXPECT_LE(std::abs(music[channel] - ending.last(kChannels)[channel]), largest_step);
  }
}

}  // namespace
}  // namespace tolvaret
