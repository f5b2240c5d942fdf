// The people at the table: names, avatars, gold, and which bots sit where.
#include <algorithm>
#include <limits>

#include "core/config.h"
#include "core/data_manager.h"
#include "core/first_run.h"
#include "core/game_service.h"
#include "core/io_manager.h"
#include "core/record_json.h"
#include "engine/random.h"

namespace tolvaret {
namespace {

using namespace keys;

/// A new bot's gold, in bets.
constexpr int kPoorestBot = 500;
// _ReplaceBot multiplies the bet by a number drawn between these two, so at a bet of 100 a new bot
// gets between 50,000 and 299,900.
constexpr int kRichestBot = 2999;
constexpr int kSmallestTable = 2;

/// The mode whose profile stands for the seat: the human has only the classic one.
VeltoGameType ProfileMode(Seat seat, VeltoGameType mode) { return seat == Player ? VeltoGameType::NORMAL : mode; }

// Moves one drawn seat at a time from `left` to `order`. The last seat needs no draw, so n bots
// cost n - 1 random numbers. front() relies on kBotSeats not being empty.
std::vector<Seat> ShuffledBots() {
  std::vector<Seat> left(kBotSeats.begin(), kBotSeats.end());
  std::vector<Seat> order;
  while (left.size() > 1) {
    const auto drawn = left.begin() + Rng().Int(0, static_cast<int>(left.size()) - 1);
    order.push_back(*drawn);
    left.erase(drawn);
  }
  order.push_back(left.front());
  return order;
}

}  // namespace

// The human has a single profile, held under NORMAL and so loaded outside the loop, while a bot
// has one for each mode. The human's seat is marked active in every mode without asking the store.
void VeltoDataManager::_LoadProfiles() {
  _profiles[VeltoGameType::NORMAL][Player] = LoadRecord<InfoPlayer>(KEY_VELTO_USER).record;
  for (const VeltoGameType mode : kModes) {
    _active[mode][Player] = true;
    for (const Seat bot : kBotSeats) {
      _profiles[mode][bot] = LoadRecord<InfoPlayer>(KEY_VELTO_INFO[mode][bot]).record;
      _active[mode][bot] = _store.GetBool(KEY_VELTO_BOT_ACTIVE[mode][bot], false);
    }
  }
}

// Only the main mode's profile of a bot is stored, whichever was changed.
void VeltoDataManager::_UpdateInfoPlayer(Seat seat) {
  // Runs for any change to the human, a new name or avatar included, so the same gold may be
  // submitted again. The service need not exist at this point, hence the question before
  // Instance().
  if (seat == Player && VeltoGameService::Exists()) VeltoGameService::Instance().SubmitGold(GetGoldUser(Player));
  const VeltoGameType mode = ProfileMode(seat, MainMode());
  _store.Set(KEY_VELTO_INFO[mode][seat], ToJson(_profiles[mode][seat]), true);
}

// A bot is named after its avatar, so SetAvatarUser also renames it, and the Name in its profile
// is not consulted here.
std::string VeltoDataManager::GetUserName(Seat seat) const {
  return seat == Player ? _profiles[VeltoGameType::NORMAL][Player].Name : GetNameBot(seat);
}

std::string VeltoDataManager::GetNameBot(Seat seat) const { return std::string(ListNameBot.at(GetAvatarUser(seat))); }

void VeltoDataManager::SetUserName(Seat seat, std::string name) {
  _profiles[ProfileMode(seat, MainMode())][seat].Name = std::move(name);
  _UpdateInfoPlayer(seat);
}

int VeltoDataManager::GetAvatarUser(Seat seat) const {
  return _profiles[ProfileMode(seat, MainMode())][seat].IndexAvatar;
}

void VeltoDataManager::SetAvatarUser(Seat seat, int index) {
  _profiles[ProfileMode(seat, MainMode())][seat].IndexAvatar = index;
  _UpdateInfoPlayer(seat);
}

std::uint64_t VeltoDataManager::GetGoldUser(Seat seat, VeltoGameType mode) const {
  return _profiles[ProfileMode(seat, mode)][seat].Gold;
}

void VeltoDataManager::SetGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode) {
  _profiles[ProfileMode(seat, mode)][seat].Gold = gold;
  _UpdateInfoPlayer(seat);
}

void VeltoDataManager::AddGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode) {
  const std::uint64_t held = GetGoldUser(seat, mode);
  // Cuts the gift to the room left above `held`, so the sum stops at the largest value and does
  // not wrap round to a small one. With 5 of room left, a gift of 9 adds 5.
  SetGoldUser(seat, held + std::min(gold, std::numeric_limits<std::uint64_t>::max() - held), mode);
}

void VeltoDataManager::SubGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode) {
  const std::uint64_t held = GetGoldUser(seat, mode);
  // Takes at most what is held, since an unsigned difference below zero would turn into a huge
  // fortune. Taking 50 from 30 leaves 0.
  SetGoldUser(seat, held - std::min(gold, held), mode);
}

int VeltoDataManager::GetUnclaimedWin() const { return _store.GetInt(KEY_VELTO_UNCLAIMED_WIN, 0); }

void VeltoDataManager::SetUnclaimedWin(int points) { _store.Set(KEY_VELTO_UNCLAIMED_WIN, points, true); }

// The stored win is set to 0 before the gold is added, so a second call finds nothing and returns
// early. A win of 40 pays 40, or 80 when doubled.
void VeltoDataManager::PayUnclaimedWin(bool doubled) {
  const auto points = static_cast<std::uint64_t>(GetUnclaimedWin());
  if (points == 0) return;
  _store.Set(KEY_VELTO_UNCLAIMED_WIN, 0, false);  // saved with the gold
  AddGoldUser(Player, doubled ? 2 * points : points);
}

std::uint64_t VeltoDataManager::GetBetMoney() const {
  return ParseDecimal(_store.GetString(KEY_VELTO_GOLD_BET, "")).value_or(1);
}

void VeltoDataManager::SetBetMoney(std::uint64_t bet) { _store.Set(KEY_VELTO_GOLD_BET, std::to_string(bet), true); }

void VeltoDataManager::SetActive(Seat seat, bool active) {
  // The human cannot leave the table: _LoadProfiles marks that seat active, and this return keeps
  // it so.
  if (seat == Player) return;
  _active[MainMode()][seat] = active;
  _store.Set(KEY_VELTO_BOT_ACTIVE[MainMode()][seat], active, true);
}

// `quantity` counts the human too, so the first quantity - 1 bots of the shuffled order sit down
// and the others are made inactive. For 3 those are places 0 and 1. For 2 the shuffle has no say
// and BotTwo alone plays. Any number outside 2 to kSeatCount leaves the seats as they are.
void VeltoDataManager::RandomBotActiveFirstTime(int quantity) {
  const std::vector<Seat> order = ShuffledBots();
  if (quantity >= kSmallestTable && quantity <= kSeatCount) {
    for (int place = 0; place < std::ssize(order); ++place) {
      // A single opponent always sits across the table.
      SetActive(order[place], quantity == kSmallestTable ? order[place] == BotTwo : place < quantity - 1);
    }
  }
  _store.SaveAll();
}

void VeltoDataManager::RandomAvatarBotFirstTime(std::uint64_t bet) {
  // Each bot is compared only with the seats before it, because the later ones still hold avatars
  // that this loop is about to replace.
  for (const Seat bot : kBotSeats) _ReplaceBot(bot, std::span(kSeats).first(SeatIndex(bot)), bet);
}

// The seat itself is among those compared, so the newcomer cannot look like the bot it replaces.
void VeltoDataManager::RandomBot(Seat seat, std::uint64_t bet) { _ReplaceBot(seat, kSeats, bet); }

// Draws again until no seat in `unlike` has the avatar. The loop can end only while kAvatarCount
// is larger than the number of different avatars on those seats, so keep more avatars than seats.
void VeltoDataManager::_ReplaceBot(Seat seat, std::span<const Seat> unlike, std::uint64_t bet) {
  int avatar = 0;
  do {
    avatar = Rng().Int(0, kAvatarCount - 1);
  } while (std::ranges::any_of(unlike, [&](Seat other) { return GetAvatarUser(other) == avatar; }));
  SetAvatarUser(seat, avatar);
  SetMoney(seat, bet * Rng().Int(kPoorestBot, kRichestBot));
  // Raised last, so that listeners find the new avatar and money already set.
  OnBotDrawn.Raise(MainMode(), seat);
}

}  // namespace tolvaret
