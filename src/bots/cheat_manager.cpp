#include "bots/cheat_manager.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/data_manager.h"
#include "engine/random.h"

namespace tolvaret {
namespace {

// The assist fades by one step every few games, and stays at the last.
constexpr int kGamesPerStep = 10;
constexpr std::array kGoodPercents{0.5f, 0.35f, 0.25f, 0.15f, 0.1f};

}  // namespace

float VeltoCheatManager::GetGoodPercent() { return GetGoodPercent(Data().GetGamePlayedCount()); }

float VeltoCheatManager::GetGoodPercent(int gamesPlayed) {
  constexpr int kLastStep = std::ssize(kGoodPercents) - 1;
  return kGoodPercents[std::clamp(gamesPlayed / kGamesPerStep, 0, kLastStep)];
}

bool VeltoCheatManager::IsCheat() { return Rng().Float(0, 1) < GetCheatPercent(); }

}  // namespace tolvaret
