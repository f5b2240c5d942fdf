// Brings the store into a state that the game can rely on, whatever it held before.
#include "core/first_run.h"

#include <algorithm>
#include <charconv>

#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"
#include "core/record_json.h"

namespace tolvaret {
namespace {

using namespace keys;

// One row of the tables below: a key and the value to seed it with. Only the number and decimal
// rows have their range passed on by _Init.
template <class T>
struct Default {
  std::string_view key;
  T value;
  IntRange range{};
};

constexpr Default<bool> kFlags[]{
    {KEY_VELTO_GUIDE, true},
    {KEY_VELTO_DRAWNED, false},
    {KEY_VELTO_MORVA_UNLOCK, false},
    {KEY_VELTO_GORRIN_UNLOCK, false},
    {KEY_VELTO_ALERT_INGAME, false},
    {KEY_VELTO_LAST_GAME_IS_WIN, false},
    {KEY_VELTO_HAVE_CHANCE_SPIN, false},
};

// A row without a third entry gets the same blank IntRange that _InitKey takes by default.
constexpr Default<int> kNumbers[]{
    {KEY_VELTO_CARD_DRAWN_COUNT_GUIDE, 0, IndexRange(kDeckSize<Classic>)},
    {KEY_VELTO_STEP_TUTORIAL, 0, {-1, kCounterRange.high}},
    {KEY_VELTO_MAIN_RULES_INDEX, 0, IndexRange(kModeCount)},
    {KEY_VELTO_RULES_PLAYING_INDEX, 0, IndexRange(kModeCount)},
    {KEY_VELTO_ZOO_CLOTH_WEARING, 0},
    {KEY_VELTO_ZOO_PET_CHOOSING, 0, IndexRange(kPetCount)},
    {KEY_VELTO_COUNT_WIN_RATING, 0, kCounterRange},
    {KEY_VELTO_GUIDE_ZOO, 0, kCounterRange},
    {KEY_VELTO_GAME_PLAYED_COUNT, 0, kCounterRange},
    {KEY_VELTO_UNCLAIMED_WIN, 0, kCounterRange},
    {KEY_VELTO_SEED_DECK_PLAYING, -1},
    {KEY_VELTO_TUVESH_POSITION_LOSE, -1},
    {KEY_VELTO_QUANTITY_ROLL, 1},
    {KEY_VELTO_BACK_GROUND, 0, IndexRange(kBackgroundCount)},
    {KEY_VELTO_TIME_OPEN_COUNT, 0},
};

constexpr Default<std::string_view> kTexts[]{
    {KEY_VELTO_FIRST_TIME, "TRUE"},           {KEY_VELTO_PLAYING, "TRUE"},
    {KEY_VELTO_LAST_WIN, kSeatNames[Player]}, {KEY_VELTO_SOUND, "TRUE"},
    {KEY_VELTO_SIDE_CARD_PLAYING, "LIGHT"},   {KEY_VELTO_RATING, "FIRSTTIME"},
};

/// A day in the year 7, so that what waits for a time is due at once.
constexpr std::int64_t kLongAgo = 2193385800000000;

// These are stored as text, so InitDecimal has to parse them and check the range itself.
constexpr Default<std::int64_t> kDecimals[]{
    {KEY_VELTO_GOLD_BET, 1, {1, kCounterRange.high}},
    {KEY_VELTO_TIME_TO_GET_TURN_ROLL, kLongAgo, kTicksRange},
    {KEY_VELTO_DAILY_GIFT, kLongAgo, kTicksRange},
};

// Reading a value is enough to create it: the store keeps the default of a missing one and writes it at the next save.
void _InitKey(IOManager& store, std::string_view key, bool value) { store.GetBool(key, value); }
void _InitKey(IOManager& store, std::string_view key, int value, IntRange range = {}) {
  store.GetInt(key, value, range);
}
// Pass a std::string_view or a std::string here: a bare literal would pick the bool overload,
// since a pointer converts to bool more readily than to a string_view.
void _InitKey(IOManager& store, std::string_view key, std::string_view value) { store.GetString(key, value); }

// A missing key takes the fallback and passes the check at once. A stored bet of "0" parses but
// lies below the range's 1, so it is reported and replaced by "1".
void InitDecimal(IOManager& store, const Default<std::int64_t>& row) {
  const std::string fallback = std::to_string(row.value);
  const std::optional<std::int64_t> value = ParseDecimal(store.GetString(row.key, fallback));
  if (value && row.range.Contains(*value)) return;
  ReportDamage(row.key, "it is not a number in range");
  store.Set(row.key, fallback, false);
}

void InitPetTimer(IOManager& store) {
  const float seconds = store.GetFloat(KEY_VELTO_TIME_PLAYED, 0);
  // Written as a test for good values so that NaN, which fails both comparisons, is reset as well.
  if (seconds >= 0 && seconds <= kCounterRange.high) return;
  ReportDamage(KEY_VELTO_TIME_PLAYED, "it is out of range");
  store.Set(KEY_VELTO_TIME_PLAYED, 0.f, false);
}

template <class Record>
void InitRecord(IOManager& store, std::string_view key) {
  // The text of a default Record is the seed, so a changed default reaches new stores with no edit
  // here. The stored text is read but not parsed.
  _InitKey(store, key, ToJson(Record{}));
}

void InitMode(IOManager& store, VeltoGameType mode) {
  _InitKey(store, KEY_VELTO_MODE_PLAYING[mode], false);
  _InitKey(store, KEY_VELTO_GUIDE_MODE[mode], true);
  _InitKey(store, KEY_VELTO_LAST_CARD_PLAY[mode], 0);
  _InitKey(store, KEY_VELTO_CARD_IS_CHANGE[mode], true);
  _InitKey(store, KEY_VELTO_QUANTITY_PLAYER_IN_TABLE[mode], 0, {0, kSeatCount});
  InitRecord<CardWithDrawnSave>(store, KEY_VELTO_CARD_WITH_DRAWN_SAVE[mode]);
  for (const Seat seat : kSeats) {
    InitRecord<InfoPlayer>(store, KEY_VELTO_INFO[mode][seat]);
    InitRecord<GameSave>(store, KEY_VELTO_GAME_SAVE[mode][seat]);
  }
  // Bots only: the human's seat has no stored flag to seed, as _LoadProfiles simply marks it
  // active.
  for (const Seat bot : kBotSeats) _InitKey(store, KEY_VELTO_BOT_ACTIVE[mode][bot], true);
}

void InitPet(IOManager& store, int pet) {
  InitRecord<PetClothUnlocked>(store, KEY_VELTO_CLOTH_UNLOCKED[pet]);
  // kNoCloth is both the seed and the lower end of the range, so a pet that wears nothing is a
  // valid state.
  _InitKey(store, KEY_VELTO_WEARING[pet], kNoCloth, {kNoCloth, kClothCount - 1});
  _InitKey(store, KEY_VELTO_GUIDE_TEXT_ZOO_CLOTH[pet], true);
}

}  // namespace

void VeltoDataManager::_Init() {
  // Both moves must come before the kNumbers loop. That loop creates the index keys with 0, and
  // MigrateName does not overwrite an index key that exists, so the old choice would be lost.
  MigrateName(_store, KEY_VELTO_MAIN_RULES, KEY_VELTO_MAIN_RULES_INDEX, kModeNames);
  MigrateName(_store, KEY_VELTO_RULES_PLAYING, KEY_VELTO_RULES_PLAYING_INDEX, kModeNames);

  for (const auto& row : kFlags) _InitKey(_store, row.key, row.value);
  for (const auto& row : kNumbers) _InitKey(_store, row.key, row.value, row.range);
  for (const auto& row : kTexts) _InitKey(_store, row.key, row.value);
  for (const auto& row : kDecimals) InitDecimal(_store, row);
  InitPetTimer(_store);
  InitRecord<ListHistory>(_store, KEY_VELTO_LIST_HISTORY);
  InitRecord<ListStatistic>(_store, KEY_VELTO_STATISTIC);
  InitRecord<TuveshLauncher>(_store, KEY_VELTO_TUVESH_LAUNCHER);
  for (const VeltoGameType mode : kModes) InitMode(_store, mode);
  for (int pet = 0; pet < kPetCount; ++pet) InitPet(_store, pet);
  // The steps above only change the store in memory, so this one call writes the whole prepared
  // state.
  _store.SaveAll();
}

// Replaces a stored name by its place in `names`: the third name becomes 2, and an unknown one
// becomes 0. Without the old key the index is `absent`. `names` must not be empty, because front()
// is read. The result is the index worked out here, even when the new key already held another.
int MigrateName(IOManager& store, std::string_view oldKey, std::string_view newKey,
                std::span<const std::string_view> names, int absent) {
  int index = absent;
  if (store.HasKey(oldKey)) {
    const auto name = std::ranges::find(names, store.GetString(oldKey, names.front()));
    index = name == names.end() ? 0 : static_cast<int>(name - names.begin());
    // With the old key gone, a later run skips this branch.
    store.Delete(oldKey);
  }
  if (!store.HasKey(newKey)) store.Set(newKey, index, false);
  return index;
}

// Accepts a whole decimal number with an optional minus sign and nothing else: "-5" gives -5,
// while "12a", "+5" and " 5" give nullopt.
std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character that is no digit, so the end has to be
  // compared too. A number too large for 64 bits is caught by the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace tolvaret
