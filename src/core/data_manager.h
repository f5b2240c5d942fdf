// The game's data store: typed access to everything that is kept between runs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "core/avatars.h"
#include "core/counts.h"
#include "core/game_type_manager.h"
#include "core/records.h"
#include "core/seat.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/per_run.h"

namespace tolvaret {

class IOManager;
class Popup;

/// Every setter saves at once unless it says otherwise. Records are parsed once and written through, so a getter is
/// cheap enough for every frame. Damaged values are replaced at start-up: what a getter gives is in range, apart from
/// the card and slot indexes of a saved match, which only the match can judge.
class VeltoDataManager : public PerRun<VeltoDataManager> {
 public:
  static constexpr int kGuideDeckSize = kDeckSize<Classic>;

  /// Writes the first-run defaults and loads the records. `screen` is in pixels.
  explicit VeltoDataManager(Vec2 screen);

  // Flags that live in memory only.

  bool OpenDailyGiftWhenOpen = true;  // the gift popup opens by itself once in a run
  /// The popups of the menu that are open, in the order in which they opened. Those of an ended scene fall away.
  std::vector<Handle<Popup>> OpenPopups;
  /// Whether a popup of the menu is open.
  bool HavePopupOpen() const {
    return std::ranges::any_of(OpenPopups, [](const Handle<Popup>& popup) { return static_cast<bool>(popup); });
  }

  /// Why a saved match stops being saved.
  enum class SaveEnd { Settled, GivenUp, Damaged };
  /// Raised when a saved match stops being saved, with its mode.
  Event<VeltoGameType, SaveEnd> OnSavedMatchEnded;
  /// Raised when a bot gets a new face and new gold, with the mode of its table.
  Event<VeltoGameType, Seat> OnBotDrawn;

  // Profiles (data_profiles.cpp). The human has one profile and one wallet for all modes; a bot has one in each.

  /// A bot's name and avatar are those of the main mode.
  std::string GetUserName(Seat seat) const;
  std::string GetNameBot(Seat seat) const;
  void SetUserName(Seat seat, std::string name);
  int GetAvatarUser(Seat seat) const;
  void SetAvatarUser(Seat seat, int index);
  VeltoSex CheckSex(Seat seat) const { return AvatarSex(GetAvatarUser(seat)); }

  /// The gold of a seat in a given mode. It never falls below 0.
  std::uint64_t GetGoldUser(Seat seat, VeltoGameType mode = VeltoGameType::NORMAL) const;
  void SetGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode = VeltoGameType::NORMAL);
  void AddGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode = VeltoGameType::NORMAL);
  void SubGoldUser(Seat seat, std::uint64_t gold, VeltoGameType mode = VeltoGameType::NORMAL);
  std::uint64_t GetMoney(Seat seat) const { return GetGoldUser(seat, PlayingMode()); }
  void AddMoney(Seat seat, std::uint64_t gold) { AddGoldUser(seat, gold, PlayingMode()); }
  void SubMoney(Seat seat, std::uint64_t gold) { SubGoldUser(seat, gold, PlayingMode()); }
  /// Part of setting a table, so it follows the main mode.
  void SetMoney(Seat seat, std::uint64_t gold) { SetGoldUser(seat, gold, MainMode()); }
  static std::string GetNameMoney(VeltoGameType /*mode*/) { return "GOLD"; }
  /// The points of the human's last win while they are not paid, else 0. They are stored with the match's settlement.
  int GetUnclaimedWin() const;
  void SetUnclaimedWin(int points);
  /// Pays the unclaimed win, or twice its points, and clears it, in one write.
  void PayUnclaimedWin(bool doubled = false);
  std::uint64_t GetBetMoney() const;
  void SetBetMoney(std::uint64_t bet);

  /// Whether the seat is taken in the playing mode. The human's always is.
  bool CheckActive(Seat seat) const { return _active[PlayingMode()][seat]; }
  /// For a bot, in the main mode.
  void SetActive(Seat seat, bool active);
  /// Seats bots at random for a table of 2 to 6 players, the human included.
  void RandomBotActiveFirstTime(int quantity);
  /// Gives every bot an avatar that no other seat has, and new gold.
  void RandomAvatarBotFirstTime(std::uint64_t bet);
  /// Replaces one bot by a new face with new gold.
  void RandomBot(Seat seat, std::uint64_t bet);

  // The saved match (data_match.cpp). Without a mode or a card family, it is that of the playing mode.

  /// Whether a match is saved.
  bool GetPlaying(VeltoGameType mode = PlayingMode()) const;
  void SetPlaying(bool saved, VeltoGameType mode = PlayingMode());
  /// Stops saving the match, if one is saved, and tells why.
  void EndSavedMatch(SaveEnd why, VeltoGameType mode = PlayingMode());

  const GameSave& GetGameSave(Seat seat, VeltoGameType mode = PlayingMode()) const { return _hands[mode][seat]; }
  /// Takes any range of cards, a collection too, and saves them in that order.
  template <class Cards>
  void UpdateCardInHand(Seat seat, const Cards& cards) {
    using F = typename std::remove_cvref_t<decltype(*std::begin(cards))>::Family;
    std::vector<int> indexes;
    std::ranges::transform(cards, std::back_inserter(indexes), &Card<F>::Index);
    _SaveHand(kModeOf<F>, seat, std::move(indexes));
  }

  const CardWithDrawnSave& GetCardWithDrawn(VeltoGameType mode = PlayingMode()) const { return _drawn[mode]; }
  template <CardFamily F>
  void AddCardWithDrawn(Card<F> card) {
    _AddDrawn(kModeOf<F>, card.Index());
  }
  void ResetCardWithDrawn();

  /// The index of the top card of the pile.
  int GetLastCardPlay(VeltoGameType mode = PlayingMode()) const;
  void SetLastCardPlay(int index);
  /// Whether the top card's effect or colour is still pending.
  bool GetCardIsChange() const;
  void SetCardIsChange(bool pending);
  /// Penalty cards that the seat is still to draw.
  int GetCardsOwed(Seat seat) const;
  void SetCardsOwed(Seat seat, int cards);
  /// The answer to the challenge of the top card, once it is being carried out.
  std::optional<bool> GetChallengeAnswer() const;
  void SetChallengeAnswer(std::optional<bool> challenged);

  VeltoMorvaSide GetSideCardPlaying() const;
  void SetSideCardPlaying(VeltoMorvaSide side);
  /// The seed that pairs Morva's faces; -1 for none.
  int GetSeedDeckPlaying() const;
  void SetSeedDeckPlaying(int seed);

  const TuveshLauncher& GetTuveshLauncher() const { return _launcher; }
  void AddCardToTuveshLauncher(int position, int indexCard);
  void ClearTuveshLauncher();
  /// The slot that fires.
  int GetTuveshPositionLose() const;
  void SetTuveshPositionLose(int position);

  /// Of the main mode, the human included; 0 before its first table.
  int GetQuantityPlayerIntable() const;
  void SetQuantityPlayerInTable(int quantity);
  /// The last winner opens the next match.
  Seat GetLastWin() const;
  void SetLastWin(Seat seat);

  // Settings, guides and unlocked modes (data_progress.cpp).

  bool GetSound() const;
  void SetSound(bool on);
  int GetBackGround() const;
  void SetBackGround(int index);
  bool GetAlertInGame() const;
  void SetAlertInGame(bool on);

  /// Whether the tutorial is pending.
  bool GetGuide() const;
  void SetGuide(bool pending);
  int GetStepTutorial() const;
  void SetStepTutorial(int step);
  void IncreaseStepTutorial();
  int GetGuideCardsDrawnCount() const;
  void IncreaseCardDrawnCount();
  int GetDeckGuideAvaliableCardsCount() const { return kGuideDeckSize - GetGuideCardsDrawnCount(); }
  /// The tutorial's deck has a fixed order. Throws beyond its end.
  static Card<Classic> GetCardInGuideDeck(int index);
  bool GetDrawned() const;
  void SetDrawned(bool drawn);
  /// Whether the main mode's rules guide is still to be shown. The setter leaves saving to the next write.
  bool GetGuideText() const;
  void SetGuideText(bool pending);
  int GetGuideZoo() const;
  void SetGuideZoo(int step);
  bool GetGuideTextCloth(int pet) const;
  void SetGuideTextCloth(bool pending, int pet);

  /// The classic mode is always open.
  bool GetRulesUnlock(VeltoGameType mode) const;
  void SetRulesUnlock(VeltoGameType mode, bool unlocked);

  // Wheel, gift, rating, zoo and records (data_meta.cpp). Times are in the ticks of Clock::LocalTicks.

  bool CanSpin() const;
  void SetCanSpin(bool can);
  int GetQuantityRoll() const;
  void SetQuantityRoll(int times);
  void AddQuantityRoll(int times);
  void SubQuantityRoll(int times);
  std::int64_t GetTimeToGetTurnRoll() const;
  void SetTimeToGetTurnRoll(std::int64_t ticks);
  std::int64_t GetTimeDailyGift() const;
  void SetTimeDailyGift(std::int64_t ticks);

  std::string GetRating() const;
  void SetRating(std::string_view answer);
  int GetCountWinRating() const;
  void SetCountWinRating(int count);
  void IncreaseCountWinRating();
  bool GetLastGameIsWin() const;
  void SetLastGameIsWin(bool won);

  int GetIndexPetChoosing() const;
  void SetIndexPetChoosing(int pet);
  const std::vector<int>& GetPetClothUnlocked(int pet) const { return _clothes.at(pet).Index; }
  void AddPetClothUnlocked(int pet, int cloth);
  void SetPetClothUnlocked(int pet, PetClothUnlocked clothes);
  /// kNoCloth for none. Without a pet, of the chosen one.
  int GetPetClothWearing(int pet) const;
  int GetPetClothWearing() const { return GetPetClothWearing(GetIndexPetChoosing()); }
  void SetPetClothWearing(int cloth);
  /// The seconds that the pet's bonus timer has counted.
  float GetTimePlayed() const;
  void SetTimePlayed(float seconds);

  const ListHistory& GetListHistory() const { return _history; }
  /// Puts it first and drops the oldest of six. Leaves saving to the next write.
  void InsertListHistory(History history);
  /// Parses: the list grows without end, so it is not kept in memory.
  ListStatistic GetStatistic() const;
  /// At least the matches since that time, at a cost that the older ones do not raise.
  ListStatistic GetRecentStatistic(std::int64_t earliest) const;
  void SetStatistic(const ListStatistic& statistics);
  /// Puts it first, without parsing the list.
  void InsertStatistic(const Statistic& statistic);
  int GetGamePlayedCount() const;
  void IncreaseGamePlayed();

  // The screen at start-up, in pixels and relative to 1280 by 720.

  float GetWidthScreen() const { return _screen.x; }
  float GetHeightScreen() const { return _screen.y; }
  float GetWidthScale() const { return _screen.x / kCanvas.x; }
  float GetHeightScale() const { return _screen.y / kCanvas.y; }

 private:
  /// Gives every missing or unusable value its default, takes over the modes of older versions, and saves
  /// (first_run.cpp).
  void _Init();
  void _LoadProfiles();
  void _LoadSavedMatch(VeltoGameType mode);
  void _LoadMetaGame();
  void _UpdateInfoPlayer(Seat seat);
  void _ReplaceBot(Seat seat, std::span<const Seat> unlike, std::uint64_t bet);
  void _SaveHand(VeltoGameType mode, Seat seat, std::vector<int> indexes);
  void _AddDrawn(VeltoGameType mode, int index);
  void _Add(std::string_view key, std::int64_t amount);

  IOManager& _store;
  Vec2 _screen;
  PerMode<PerSeat<InfoPlayer>> _profiles;  // of the human's four, only the classic one is used
  PerMode<PerSeat<bool>> _active{};
  PerMode<PerSeat<GameSave>> _hands;
  PerMode<CardWithDrawnSave> _drawn;
  TuveshLauncher _launcher;
  std::array<PetClothUnlocked, kPetCount> _clothes;
  ListHistory _history;
};

/// The data store of this run.
inline VeltoDataManager& Data() { return VeltoDataManager::Instance(); }

}  // namespace tolvaret
