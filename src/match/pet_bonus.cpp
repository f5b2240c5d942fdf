// The pet of a variant mode, whose board fills with the time played and then pays a little gold.
#include <algorithm>
#include <string>
#include <utility>

#include "core/data_manager.h"
#include "core/gold_count.h"
#include "engine/effects.h"
#include "match/game_play_manager.h"
#include "table/pets.h"

namespace tolvaret {
namespace {

constexpr float kPetOnBoardScale = 6;

constexpr float kBonusTime = 300;
constexpr int kLeastBonus = 5, kMostBonus = 10;
constexpr Vec2 kBonusButtonScale{0.5f, 0.2f};

constexpr double kHintStays = 2;
constexpr float kHintFades = 3;

constexpr CountSteps kCountSteps{.fewest = 5, .most = 10};
constexpr Color kGoldText = Color::Rgb(255, 255, 93);
constexpr float kGoldTextSize = 25;
constexpr float kGoldTextJump = 20;
// The label starts 20 above the money spot and rises 50 more, 70 in all.
constexpr Drift kGoldTextDrift{.rise = 70 - kGoldTextJump, .riseTime = 8, .stay = 2, .fade = 4, .life = 6};

int SecondsToNextHint() { return Rng().Int(10, 29); }

}  // namespace

VeltoGamePlayManager::PetBonus::PetBonus(const Node& scene)
    : _BoardTimeImage(scene.Find("pet-board")),
      _TimeFillImage(scene.Find("pet-fill")),
      _BonusButton(scene.Find("bonus")),
      _AlertTimeToGetBonus(scene.Find("bonus-hint")) {}

void VeltoGamePlayManager::_InitPetBonus() {
  const std::optional<int> pet = kPetOfMode[PlayingMode()];
  Find("pet-timer")->SetActive(pet.has_value());
  // Without a pet _PetBonusUsing stays empty, which is what _StopPetBonus tests.
  if (!pet) return;

  // Carries on from the stored time, so the board can fill over several matches.
  _pet._TimePlayed = Data().GetTimePlayed();
  _pet._AlertTimeToGetBonus->SetTint(kWhite.WithAlpha(0));
  _pet._PetBonusUsing = PlacePet(Find("pet-spot"), *pet, kNoCloth, kPetOnBoardScale);
  _pet._IETimingBonusPet = Start(_FillTime());
  Start(_RotationVertical());
}

void VeltoGamePlayManager::_StopPetBonus() {
  if (!_pet._PetBonusUsing) return;
  Data().SetTimePlayed(_pet._TimePlayed);
  _pet._IETimingBonusPet.Stop();
}

/// Stops itself when the time is full, and goes on from there when the bonus is taken.
Routine VeltoGamePlayManager::_FillTime() {
  _PetAction(false);
  for (int untilHint = SecondsToNextHint();;) {
    _pet._TimePlayed += 1;
    // 150 s fill half the board. The cap matters when the stored time is already full: 300 becomes
    // 301, which would give more than 1.
    _pet._TimeFillImage->image().SetFillAmount(std::min(1.f, _pet._TimePlayed / kBonusTime));
    co_await Seconds(1);

    if (--untilHint == 0) {
      Start(_ShowOffAlertBonus());
      // The time the hint stays is added to the roll, so the next one comes at least 12 s later.
      untilHint = SecondsToNextHint() + static_cast<int>(kHintStays);
    }
    if (_pet._TimePlayed >= kBonusTime) {
      // Rolled once, when the board is full, and held until the button is pressed.
      _pet._moneyBonus = Rng().Int(kLeastBonus, kMostBonus);
      _PetAction(true);
      _ShowBonusButton(true);
      _pet._IETimingBonusPet.Stop();
    } else {
      const int left = static_cast<int>(kBonusTime - _pet._TimePlayed);
      _pet._AlertTimeToGetBonus->text().Set(std::to_string(left) + " seconds to take bonus");
    }
  }
}

Routine VeltoGamePlayManager::_ShowOffAlertBonus() {
  _pet._AlertTimeToGetBonus->SetTint(kWhite);
  co_await Seconds(kHintStays);
  TweenAlpha(_pet._AlertTimeToGetBonus, 0, kHintFades);
}

// Board and button change places by tint and scale alone; neither is deactivated.
void VeltoGamePlayManager::_ShowBonusButton(bool ready) {
  const Color board = kWhite.WithAlpha(ready ? 0 : 1);
  _pet._BoardTimeImage->SetTint(board);
  _pet._TimeFillImage->SetTint(board);
  _pet._BonusButton->SetScale(ready ? kBonusButtonScale : Vec2());
}

void VeltoGamePlayManager::_PetAction(bool happy) {
  if (happy) {
    _pet._PetBonusUsing->Jump();
  } else {
    _pet._PetBonusUsing->Sad();
  }
}

void VeltoGamePlayManager::TakeBonusButton() {
  // Read and cleared in one step: a second press gets 0 and leaves, so a bonus is paid once.
  const int bonus = std::exchange(_pet._moneyBonus, 0);
  if (bonus == 0) return;
  Start(_EffectIncrease(bonus));
  Start(_EffectCoin(bonus));

  // _FillTime does this only at its very start, and a restart goes on inside its loop, so the
  // pet's mood is set back here.
  _PetAction(false);
  _pet._TimePlayed = 0;
  _pet._TimeFillImage->image().SetFillAmount(0);
  // The stored time goes back to zero as well. After the match _StopPetBonus has already stored
  // the full time, so without this line the next match would find the board full and pay once
  // more.
  Data().SetTimePlayed(0);
  _ShowBonusButton(false);
  if (_phase != TurnPhase::Over) Start(_pet._IETimingBonusPet);
}

/// Pays at once; only the text takes its time.
Routine VeltoGamePlayManager::_EffectIncrease(int Currency) {
  // Read before the payment, so that the text counts up from the old balance: 200 with a bonus of
  // 7 runs to 207.
  const std::uint64_t before = Data().GetMoney(Player);
  Data().AddMoney(Player, Currency);
  co_await CountGoldUp(_panel._MoneyText, before, Currency, kCountSteps);
}

Routine VeltoGamePlayManager::_EffectCoin(int amount) {
  const NodeRef label = _panel._AllPlayer[SeatIndex(Player)]->Instantiate("bonus-gold-text");
  label->SetWorldPosition(Find("money-spot")->WorldPosition());
  label->SetTint(kGoldText);
  label->text().Set("+" + std::to_string(amount) + " GOLD");
  label->text().SetFontSize(kGoldTextSize);
  // A local step on top of the world position set above, so it must come after it.
  label->SetPosition(label->Position() + Vec2(0, kGoldTextJump));
  co_await FloatAway(label, kGoldTextDrift);
}

Routine VeltoGamePlayManager::_RotationVertical() { return Twirl(Find("bonus-arrow"), {0, 0, -90}, {1, 0, 0}); }

}  // namespace tolvaret
