// The game's constants: the names of all stored values, the bots' names, links, reminder texts and asset keys.
#pragma once

#include <array>
#include <string_view>

#include "build_settings.h"
#include "core/key_name.h"

namespace tolvaret {
namespace VeltoConfig {

/// Players' stores hold these names, so none may ever change. A table holds one name for each mode, seat or pet.
namespace KEY_GAME_PLAY {

// The table and the saved match.
inline constexpr auto KEY_VELTO_BOT_ACTIVE = KeysByModeAndSeat("_ACTIVE_");
// This flag alone tells whether the mode's other match values count. Ending a match clears it and
// leaves the others in the store.
inline constexpr auto KEY_VELTO_MODE_PLAYING = KeysByMode("KEY_VELTO_", "_PLAYING");
// Looked up by the main mode, whereas the match values around it go by the playing mode.
inline constexpr auto KEY_VELTO_QUANTITY_PLAYER_IN_TABLE = KeysByMode("KEY_VELTO_QUANTITY_PLAYER_IN_TABLE_");
// A missing value reads as 0, which is a card's index as well, so it means something only while a
// match is saved.
inline constexpr auto KEY_VELTO_LAST_CARD_PLAY = KeysByMode("KEY_VELTO_LAST_CARD_PLAY_");
// Stored apart from the card's index, because the same top card can have its effect still pending
// or already done.
inline constexpr auto KEY_VELTO_CARD_IS_CHANGE = KeysByMode("KEY_VELTO_CARD_IS_CHANGE_");
// A JSON record that is written whole again for each card added. Any damaged field in it ends the
// saved match at start-up.
inline constexpr auto KEY_VELTO_CARD_WITH_DRAWN_SAVE = KeysByMode("KEY_VELTO_CARD_WITH_DRAWN_SAVE_");
inline constexpr auto KEY_VELTO_PLAYER_TURN = KeysByMode("KEY_VELTO_PLAYER_TURN_");
inline constexpr auto KEY_VELTO_TURN_STAGE = KeysByMode("KEY_VELTO_TURN_STAGE_");
// The second argument holds the human's names, one for each mode, as they do not follow the
// pattern of the bots' names.
inline constexpr auto KEY_VELTO_CARDS_OWED =
    KeysByModeAndSeat("_CARDS_OWED_", KeysByMode("KEY_VELTO_USER_CARDS_OWED_"));
// 0 for no answer, 1 for declined, 2 for challenged.
inline constexpr auto KEY_VELTO_CHALLENGE_ANSWER = KeysByMode("KEY_VELTO_CHALLENGE_ANSWER_");
inline constexpr auto KEY_VELTO_TURN_GO = KeysByMode("KEY_VELTO_TURN_GO_");
inline constexpr auto KEY_VELTO_LAYER_CARD_OBJECT = KeysByMode("KEY_VELTO_LAYER_CARD_OBJECT_");
inline constexpr std::string_view KEY_VELTO_LAST_TURN = "KEY_VELTO_LAST_TURN";
// Holds the seat's name as text, and is shared by all modes.
inline constexpr std::string_view KEY_VELTO_LAST_WIN = "KEY_VELTO_LAST_WIN";
inline constexpr std::string_view KEY_VELTO_UNCLAIMED_WIN = "KEY_VELTO_UNCLAIMED_WIN";
inline constexpr std::string_view KEY_VELTO_GOLD_BET = "KEY_VELTO_GOLD_BET";
// Holds "LIGHT" or "DARK". It needs no mode in its name, since only Morva has two sides.
inline constexpr std::string_view KEY_VELTO_SIDE_CARD_PLAYING = "KEY_VELTO_SIDE_CARD_PLAYING";
inline constexpr std::string_view KEY_VELTO_SEED_DECK_PLAYING = "KEY_VELTO_SEED_DECK_PLAYING";
// A JSON record with two lists that run in step: the slots, and the cards placed in them.
inline constexpr std::string_view KEY_VELTO_TUVESH_LAUNCHER = "KEY_VELTO_TUVESH_LAUNCHER";
inline constexpr std::string_view KEY_VELTO_TUVESH_LAST_PLACER = "KEY_VELTO_TUVESH_LAST_PLACER";
inline constexpr std::string_view KEY_VELTO_TUVESH_PLACINGS_OWED = "KEY_VELTO_TUVESH_PLACINGS_OWED";
inline constexpr std::string_view KEY_VELTO_TUVESH_POSITION_LOSE = "KEY_VELTO_TUVESH_POSITION_LOSE";

// Modes and colours, as numbers.
inline constexpr std::string_view KEY_VELTO_MAIN_RULES_INDEX = "KEY_VELTO_MAIN_RULES_INDEX";
inline constexpr std::string_view KEY_VELTO_RULES_PLAYING_INDEX = "KEY_VELTO_RULES_PLAYING_INDEX";
// The ending keeps these names apart from those of KEY_VELTO_COLOR_PLAY, so the migration can read
// the old value and write the new one in the same store.
inline constexpr auto KEY_VELTO_COLOR_PLAY_INDEX = KeysByMode("KEY_VELTO_COLOR_PLAY_", "_INDEX");
// Used for Morva alone, hence a single name.
inline constexpr std::string_view KEY_VELTO_LAST_COLOR_PLAY_INDEX = "KEY_VELTO_LAST_COLOR_PLAY_INDEX";

// The same as older versions stored them, by name.
inline constexpr std::string_view KEY_VELTO_MAIN_RULES = "KEY_VELTO_MAIN_RULES";
inline constexpr std::string_view KEY_VELTO_RULES_PLAYING = "KEY_VELTO_RULES_PLAYING";
// These values are matched against kColorNames, so the spelling and order of that table are as
// fixed as the keys: "BLUE" has to stay at index 2.
inline constexpr auto KEY_VELTO_COLOR_PLAY = KeysByMode("KEY_VELTO_COLOR_PLAY_");
inline constexpr std::string_view KEY_VELTO_LAST_COLOR_PLAY = "KEY_VELTO_LAST_COLOR_PLAY";

// Settings, guides and unlocked modes.
inline constexpr std::string_view KEY_VELTO_SOUND = "KEY_VELTO_SOUND";
// An index from 0 to kBackgroundCount - 1, that is 0 to 3.
inline constexpr std::string_view KEY_VELTO_BACK_GROUND = "KEY_VELTO_BACK_GROUND";
inline constexpr std::string_view KEY_VELTO_ALERT_INGAME = "KEY_VELTO_ALERT_INGAME";
// True while the tutorial is still to come, not once it has been seen. Loading a saved match
// clears it.
inline constexpr std::string_view KEY_VELTO_GUIDE = "KEY_VELTO_GUIDE";
inline constexpr std::string_view KEY_VELTO_STEP_TUTORIAL = "KEY_VELTO_STEP_TUTORIAL";
inline constexpr std::string_view KEY_VELTO_CARD_DRAWN_COUNT_GUIDE = "KEY_VELTO_CARD_DRAWN_COUNT_GUIDE";
inline constexpr std::string_view KEY_VELTO_DRAWNED = "KEY_VELTO_DRAWNED";
// The stored names lack the "MODE" of the constant. They share their beginning with the two zoo
// keys below, so no mode may get a name part that makes the two meet, such as "ZOO".
inline constexpr auto KEY_VELTO_GUIDE_MODE = KeysByMode("KEY_VELTO_GUIDE_");
inline constexpr std::string_view KEY_VELTO_GUIDE_ZOO = "KEY_VELTO_GUIDE_ZOO";
inline constexpr auto KEY_VELTO_GUIDE_TEXT_ZOO_CLOTH = KeysByPet("KEY_VELTO_GUIDE_TEXT_ZOO_CLOTH_");
// Each mode but the classic one has such a key; that one is always open and needs none.
inline constexpr std::string_view KEY_VELTO_MORVA_UNLOCK = "KEY_VELTO_MORVA_UNLOCK";
inline constexpr std::string_view KEY_VELTO_GORRIN_UNLOCK = "KEY_VELTO_GORRIN_UNLOCK";
inline constexpr std::string_view KEY_VELTO_TUVESH_UNLOCK = "KEY_VELTO_TUVESH_UNLOCK";

// Wheel, gift, rating, zoo and records.
inline constexpr std::string_view KEY_VELTO_HAVE_CHANCE_SPIN = "KEY_VELTO_HAVE_CHANCE_SPIN";
inline constexpr std::string_view KEY_VELTO_QUANTITY_ROLL = "KEY_VELTO_QUANTITY_ROLL";
// Like the daily gift's, a time in the ticks of Clock::LocalTicks, which takes 64 bits.
inline constexpr std::string_view KEY_VELTO_TIME_TO_GET_TURN_ROLL = "KEY_VELTO_TIME_TO_GET_TURN_ROLL";
inline constexpr std::string_view KEY_VELTO_DAILY_GIFT = "KEY_VELTO_DAILY_GIFT";
inline constexpr std::string_view KEY_VELTO_RATING = "KEY_VELTO_RATING";
inline constexpr std::string_view KEY_VELTO_COUNT_WIN_RATING = "KEY_VELTO_COUNT_WIN_RATING";
inline constexpr std::string_view KEY_VELTO_LAST_GAME_IS_WIN = "KEY_VELTO_LAST_GAME_IS_WIN";
inline constexpr std::string_view KEY_VELTO_ZOO_PET_CHOOSING = "KEY_VELTO_ZOO_PET_CHOOSING";
// The pet's part stands in the middle of the name, and the table is indexed from 0 to kPetCount -
// 1.
inline constexpr auto KEY_VELTO_CLOTH_UNLOCKED = KeysByPet("KEY_VELTO_", "_CLOTH_UNLOCKED");
// Holds the index of a cloth, or kNoCloth (-1) when the pet wears none.
inline constexpr auto KEY_VELTO_WEARING = KeysByPet("KEY_VELTO_", "_WEARING");
// The stored name says PLAYING where the constant says PLAYED. The stored one is what counts, so
// aligning the two would lose the players' value.
inline constexpr std::string_view KEY_VELTO_TIME_PLAYED = "KEY_VELTO_TIME_PLAYING";
// Newest first. A sixth entry pushes out the oldest, so five remain.
inline constexpr std::string_view KEY_VELTO_LIST_HISTORY = "KEY_VELTO_LIST_HISTORY";
// Newest first as well, but without a limit, which is why a new entry is added without parsing the
// list.
inline constexpr std::string_view KEY_VELTO_STATISTIC = "KEY_VELTO_STATISTIC";
inline constexpr std::string_view KEY_VELTO_GAME_PLAYED_COUNT = "KEY_VELTO_GAME_PLAYED_COUNT";

// Written at the first run and never read.
inline constexpr std::string_view KEY_VELTO_FIRST_TIME = "KEY_VELTO_FIRST_TIME";
// Not one of the KEY_VELTO_MODE_PLAYING names, which have a mode between the same two parts.
inline constexpr std::string_view KEY_VELTO_PLAYING = "KEY_VELTO_PLAYING";
inline constexpr std::string_view KEY_VELTO_TIME_OPEN_COUNT = "KEY_VELTO_TIME_OPEN_COUNT";
inline constexpr std::string_view KEY_VELTO_ZOO_CLOTH_WEARING = "KEY_VELTO_ZOO_CLOTH_WEARING";

/// A bot is called after its avatar.
inline constexpr std::array<std::string_view, kAvatarCount> ListNameBot{
    "David",     "Joanne",   "Charlie",   "Olivia", "Jennifer", "Jessica", "Jake",  "Emily",
    "Tiffany",   "Jack",     "Elizabeth", "Sophia", "William",  "Daniel",  "James", "Thomas",
    "Charlotte", "Margaret", "Cherry",    "Poppy",  "Luke",     "Navy"};

}  // namespace KEY_GAME_PLAY

namespace KEY_USER {

// A KeyName, so that it can be an element of the table below. It is listed there once for each
// mode, which leads every mode to the same record; a further mode would need a further entry.
inline constexpr KeyName KEY_VELTO_USER{"KEY_VELTO_USER"};
/// A bot has a profile in each mode; the human has one for all.
inline constexpr auto KEY_VELTO_INFO =
    KeysByModeAndSeat("_", {KEY_VELTO_USER, KEY_VELTO_USER, KEY_VELTO_USER, KEY_VELTO_USER});
// Unlike the profile, the human's hand has a name of its own in each mode, so matches of several
// modes can be saved side by side.
inline constexpr auto KEY_VELTO_GAME_SAVE =
    KeysByModeAndSeat("_GAME_SAVE_", KeysByMode("KEY_VELTO_USER_PLAYER_GAME_SAVE_"));

}  // namespace KEY_USER

namespace KEY_LINK {

inline constexpr std::string_view KEY_LINK_RATE_ANDROID = settings::kLinkRateAndroid;
inline constexpr std::string_view KEY_LINK_RATE_IOS = settings::kLinkRateIos;
inline constexpr std::string_view KEY_LINK_FACEBOOK = settings::kLinkSocial;
inline constexpr std::string_view KEY_LINK_PUBLISHER_ANDROID = settings::kLinkPublisherAndroid;
inline constexpr std::string_view KEY_LINK_PUBLISHER_IOS = settings::kLinkPublisherIos;
// The length is part of the type: another link needs a change here as well as in the settings.
inline constexpr std::array<std::string_view, 6> KEY_LINK_MORE_GAME = settings::kLinksMoreGames;

}  // namespace KEY_LINK

namespace KEY_NOTIFICATION {

inline constexpr std::string_view KEY_VELTO_STR_NAME = "Tolvaret";
inline constexpr std::array<std::string_view, 3> KEY_VELTO_STR_NOTIFICATION{
    "~~ SARVENDI FUN FOR YOU ~~", "~~ SARVENDI KING OF FUN ~~", "~~ SARVENDI LOVE YOUR WAY ~~"};

}  // namespace KEY_NOTIFICATION

/// The halves of the key that deciphers the bundles.
namespace KEY_DATA {
// Bundles enciphered with another key cannot be read, so these settings and the bundles have to
// change together.
inline constexpr std::string_view KEY_DATA_PART_1 = settings::kKeyDataPart1;
inline constexpr std::string_view KEY_DATA_PART_2 = settings::kKeyDataPart2;
}  // namespace KEY_DATA

/// The halves of the key that scrambles the bundles' names.
namespace KEY_NAME {
// Other halves give other scrambled names, so the bundles must be named with the same ones to be
// found.
inline constexpr std::string_view KEY_NAME_PART_1 = settings::kKeyNamePart1;
inline constexpr std::string_view KEY_NAME_PART_2 = settings::kKeyNamePart2;
}  // namespace KEY_NAME

}  // namespace VeltoConfig

/// The short way to every key name.
namespace keys {
using namespace VeltoConfig::KEY_GAME_PLAY;
using namespace VeltoConfig::KEY_USER;
}  // namespace keys

}  // namespace tolvaret
