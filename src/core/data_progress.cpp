// Settings, the tutorial, the one-time guides and the unlocked modes.
#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"

namespace tolvaret {
namespace {

using namespace keys;

/// The order in which the tutorial match hands out the classic cards.
constexpr std::array<int, VeltoDataManager::kGuideDeckSize> kIndexCardGuide{
    86, 48, 50, 84,  34,  57, 52, 3,  68, 63, 17, 31, 83, 62,  30, 71, 92, 41, 76, 21, 9,  61,  42, 66, 104, 12,  11,
    4,  60, 87, 37,  107, 23, 90, 26, 85, 40, 75, 56, 0,  55,  98, 54, 53, 77, 74, 22, 29, 73,  47, 95, 105, 100, 14,
    24, 20, 6,  96,  91,  18, 43, 45, 49, 94, 19, 15, 7,  103, 36, 64, 28, 13, 97, 78, 79, 25,  2,  99, 101, 33,  93,
    81, 39, 5,  102, 44,  8,  10, 67, 1,  72, 59, 88, 46, 69,  27, 58, 80, 35, 65, 70, 32, 106, 16, 38, 89,  51,  82};

/// The classic mode needs no key.
constexpr PerMode<std::string_view> kUnlockKeys{"", KEY_VELTO_MORVA_UNLOCK, KEY_VELTO_GORRIN_UNLOCK,
                                                KEY_VELTO_TUVESH_UNLOCK};

}  // namespace

// Kept as text and not as a flag: only "TRUE" in capitals means on, and other text reads as off.
bool VeltoDataManager::GetSound() const { return _store.GetString(KEY_VELTO_SOUND, "") == "TRUE"; }
void VeltoDataManager::SetSound(bool on) { _store.Set(KEY_VELTO_SOUND, on ? "TRUE" : "FALSE", true); }

int VeltoDataManager::GetBackGround() const { return _store.GetInt(KEY_VELTO_BACK_GROUND, 0); }
// The index is stored unchecked; its range is applied in first_run.cpp, when _Init reads the key.
void VeltoDataManager::SetBackGround(int index) { _store.Set(KEY_VELTO_BACK_GROUND, index, true); }

bool VeltoDataManager::GetAlertInGame() const { return _store.GetBool(KEY_VELTO_ALERT_INGAME, false); }
void VeltoDataManager::SetAlertInGame(bool on) { _store.Set(KEY_VELTO_ALERT_INGAME, on, true); }

// _Init seeds this key with true, so a fresh store answers true. The false here is the fallback
// for a store that lacks the key.
bool VeltoDataManager::GetGuide() const { return _store.GetBool(KEY_VELTO_GUIDE, false); }
void VeltoDataManager::SetGuide(bool pending) { _store.Set(KEY_VELTO_GUIDE, pending, true); }

// _Init seeds 0 but gives the step a range that starts at -1, so callers must be ready for a
// negative step.
int VeltoDataManager::GetStepTutorial() const { return _store.GetInt(KEY_VELTO_STEP_TUTORIAL, 0); }
void VeltoDataManager::SetStepTutorial(int step) { _store.Set(KEY_VELTO_STEP_TUTORIAL, step, true); }
void VeltoDataManager::IncreaseStepTutorial() { _Add(KEY_VELTO_STEP_TUTORIAL, 1); }

int VeltoDataManager::GetGuideCardsDrawnCount() const { return _store.GetInt(KEY_VELTO_CARD_DRAWN_COUNT_GUIDE, 0); }
void VeltoDataManager::IncreaseCardDrawnCount() { _Add(KEY_VELTO_CARD_DRAWN_COUNT_GUIDE, 1); }

// `index` is a place in the fixed order, not a card number: index 0 gives card 86 and index 3
// gives card 84. at() throws std::out_of_range past the end of the deck.
Card<Classic> VeltoDataManager::GetCardInGuideDeck(int index) { return Card<Classic>(kIndexCardGuide.at(index)); }

bool VeltoDataManager::GetDrawned() const { return _store.GetBool(KEY_VELTO_DRAWNED, false); }
void VeltoDataManager::SetDrawned(bool drawn) { _store.Set(KEY_VELTO_DRAWNED, drawn, true); }

// Each mode has its own flag, and both methods pick it by the main mode at the moment of the call.
// After a switch of the main mode they read and write another flag.
bool VeltoDataManager::GetGuideText() const { return _store.GetBool(KEY_VELTO_GUIDE_MODE[MainMode()], false); }
// Unlike the setters around it, this one leaves the write to a later save.
void VeltoDataManager::SetGuideText(bool pending) { _store.Set(KEY_VELTO_GUIDE_MODE[MainMode()], pending, false); }

int VeltoDataManager::GetGuideZoo() const { return _store.GetInt(KEY_VELTO_GUIDE_ZOO, 0); }
void VeltoDataManager::SetGuideZoo(int step) { _store.Set(KEY_VELTO_GUIDE_ZOO, step, true); }

bool VeltoDataManager::GetGuideTextCloth(int pet) const {
  return _store.GetBool(KEY_VELTO_GUIDE_TEXT_ZOO_CLOTH.at(pet), false);
}

// The flag comes first and the pet second. Swapped arguments would still compile, because bool and
// int convert to each other.
void VeltoDataManager::SetGuideTextCloth(bool pending, int pet) {
  _store.Set(KEY_VELTO_GUIDE_TEXT_ZOO_CLOTH.at(pet), pending, true);
}

// The comparison has to stay on the left: it settles the classic mode before the store is asked
// for a key which that mode does not have.
bool VeltoDataManager::GetRulesUnlock(VeltoGameType mode) const {
  return mode == VeltoGameType::NORMAL || _store.GetBool(kUnlockKeys[mode], false);
}

// A call for the classic mode is ignored without an error, in step with GetRulesUnlock, which
// reports that mode as unlocked in any case.
void VeltoDataManager::SetRulesUnlock(VeltoGameType mode, bool unlocked) {
  if (mode != VeltoGameType::NORMAL) _store.Set(kUnlockKeys[mode], unlocked, true);
}

}  // namespace tolvaret
