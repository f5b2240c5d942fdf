// The lucky wheel, the daily gift, the rating prompt, the zoo, and the records of past matches.
#include <cstdlib>

#include "core/config.h"
#include "core/data_manager.h"
#include "core/first_run.h"
#include "core/io_manager.h"
#include "core/record_json.h"

namespace tolvaret {
namespace {

using namespace keys;

// Tick counts are kept as decimal text, since a value such as the 2193385800000000 that
// first_run.cpp seeds does not fit a 32-bit int. Text that ParseDecimal refuses counts as 0, so a
// caller cannot tell damaged text from a stored 0.
std::int64_t ReadTicks(IOManager& store, std::string_view key) {
  return ParseDecimal(store.GetString(key, "")).value_or(0);
}

// The list runs newest first, because InsertListHistory puts each match at the front, so cutting
// the tail drops the oldest. With kMost entries held, one more insert makes kMost + 1 and the last
// one goes. The size check matters: a bare resize would pad a shorter list with blank matches.
void KeepNewest(ListHistory& history) {
  if (history.listHistory.size() > ListHistory::kMost) history.listHistory.resize(ListHistory::kMost);
}

}  // namespace

void VeltoDataManager::_LoadMetaGame() {
  for (int pet = 0; pet < kPetCount; ++pet)
    _clothes[pet] = LoadRecord<PetClothUnlocked>(KEY_VELTO_CLOTH_UNLOCKED[pet]).record;
  _history = LoadRecord<ListHistory>(KEY_VELTO_LIST_HISTORY).record;
  // This cuts only the copy in memory; InsertListHistory is what writes a shortened list back.
  KeepNewest(_history);
}

bool VeltoDataManager::CanSpin() const { return _store.GetBool(KEY_VELTO_HAVE_CHANCE_SPIN, false); }
void VeltoDataManager::SetCanSpin(bool can) { _store.Set(KEY_VELTO_HAVE_CHANCE_SPIN, can, true); }

int VeltoDataManager::GetQuantityRoll() const { return _store.GetInt(KEY_VELTO_QUANTITY_ROLL, 0); }
void VeltoDataManager::SetQuantityRoll(int times) { _store.Set(KEY_VELTO_QUANTITY_ROLL, times, true); }
// The sign of `times` does not matter: 3 and -3 both add 3 here, and both take 3 away in
// SubQuantityRoll. llabs widens to long long first, so even the smallest int has an absolute
// value.
void VeltoDataManager::AddQuantityRoll(int times) { _Add(KEY_VELTO_QUANTITY_ROLL, std::llabs(times)); }
void VeltoDataManager::SubQuantityRoll(int times) { _Add(KEY_VELTO_QUANTITY_ROLL, -std::llabs(times)); }

std::int64_t VeltoDataManager::GetTimeToGetTurnRoll() const {
  return ReadTicks(_store, KEY_VELTO_TIME_TO_GET_TURN_ROLL);
}

void VeltoDataManager::SetTimeToGetTurnRoll(std::int64_t ticks) {
  _store.Set(KEY_VELTO_TIME_TO_GET_TURN_ROLL, std::to_string(ticks), true);
}

std::int64_t VeltoDataManager::GetTimeDailyGift() const { return ReadTicks(_store, KEY_VELTO_DAILY_GIFT); }

void VeltoDataManager::SetTimeDailyGift(std::int64_t ticks) {
  _store.Set(KEY_VELTO_DAILY_GIFT, std::to_string(ticks), true);
}

std::string VeltoDataManager::GetRating() const { return _store.GetString(KEY_VELTO_RATING, ""); }
void VeltoDataManager::SetRating(std::string_view answer) { _store.Set(KEY_VELTO_RATING, answer, true); }

int VeltoDataManager::GetCountWinRating() const { return _store.GetInt(KEY_VELTO_COUNT_WIN_RATING, 0); }
void VeltoDataManager::SetCountWinRating(int count) { _store.Set(KEY_VELTO_COUNT_WIN_RATING, count, true); }
void VeltoDataManager::IncreaseCountWinRating() { _Add(KEY_VELTO_COUNT_WIN_RATING, 1); }

bool VeltoDataManager::GetLastGameIsWin() const { return _store.GetBool(KEY_VELTO_LAST_GAME_IS_WIN, false); }
void VeltoDataManager::SetLastGameIsWin(bool won) { _store.Set(KEY_VELTO_LAST_GAME_IS_WIN, won, true); }

int VeltoDataManager::GetIndexPetChoosing() const { return _store.GetInt(KEY_VELTO_ZOO_PET_CHOOSING, 0); }
void VeltoDataManager::SetIndexPetChoosing(int pet) { _store.Set(KEY_VELTO_ZOO_PET_CHOOSING, pet, true); }

// Changes a copy and hands it to SetPetClothUnlocked, the one place that updates memory and store
// together. The cloth is appended without a look at the list, so adding the same one twice lists
// it twice.
void VeltoDataManager::AddPetClothUnlocked(int pet, int cloth) {
  PetClothUnlocked clothes = _clothes.at(pet);
  clothes.Index.push_back(cloth);
  SetPetClothUnlocked(pet, std::move(clothes));
}

void VeltoDataManager::SetPetClothUnlocked(int pet, PetClothUnlocked clothes) {
  // The checked at() has to come first: a bad index throws here, before the plain [] of the next
  // line is reached.
  _clothes.at(pet) = std::move(clothes);
  _store.Set(KEY_VELTO_CLOTH_UNLOCKED[pet], ToJson(_clothes[pet]), true);
}

int VeltoDataManager::GetPetClothWearing(int pet) const { return _store.GetInt(KEY_VELTO_WEARING.at(pet), kNoCloth); }

// Takes no pet: the cloth goes to whichever one GetIndexPetChoosing names, so the choice has to be
// stored first. With pet 2 chosen, cloth 4 lands under KEY_VELTO_WEARING[2].
void VeltoDataManager::SetPetClothWearing(int cloth) {
  _store.Set(KEY_VELTO_WEARING.at(GetIndexPetChoosing()), cloth, true);
}

float VeltoDataManager::GetTimePlayed() const { return _store.GetFloat(KEY_VELTO_TIME_PLAYED, 0); }
void VeltoDataManager::SetTimePlayed(float seconds) { _store.Set(KEY_VELTO_TIME_PLAYED, seconds, true); }

void VeltoDataManager::InsertListHistory(History history) {
  _history.listHistory.insert(_history.listHistory.begin(), std::move(history));
  KeepNewest(_history);
  // The false leaves the write to a later save, while the neighbouring setters pass true.
  _store.Set(KEY_VELTO_LIST_HISTORY, ToJson(_history), false);
}

ListStatistic VeltoDataManager::GetStatistic() const { return LoadRecord<ListStatistic>(KEY_VELTO_STATISTIC).record; }

// Tries to pick the entries straight from the stored text. When StatisticsSince gives no result,
// the answer is the whole stored list, without regard to `earliest`.
ListStatistic VeltoDataManager::GetRecentStatistic(std::int64_t earliest) const {
  std::optional<ListStatistic> recent = StatisticsSince(_store.GetString(KEY_VELTO_STATISTIC, ""), earliest);
  return recent ? std::move(*recent) : GetStatistic();
}

void VeltoDataManager::SetStatistic(const ListStatistic& statistics) {
  _store.Set(KEY_VELTO_STATISTIC, ToJson(statistics), true);
}

// Statistics have no member that mirrors them, unlike _history, so an insert reads the stored
// text, lets PrependStatistic add the entry and stores the result.
void VeltoDataManager::InsertStatistic(const Statistic& statistic) {
  _store.Set(KEY_VELTO_STATISTIC, PrependStatistic(_store.GetString(KEY_VELTO_STATISTIC, ""), statistic), true);
}

int VeltoDataManager::GetGamePlayedCount() const { return _store.GetInt(KEY_VELTO_GAME_PLAYED_COUNT, 0); }
void VeltoDataManager::IncreaseGamePlayed() { _Add(KEY_VELTO_GAME_PLAYED_COUNT, 1); }

}  // namespace tolvaret
