// The rules of each mode, as the guide tells them. A tab at the start of a line indents it.
#pragma once

#include <string_view>

#include "core/game_type.h"

namespace tolvaret {

// Neighbouring literals are joined into one string by the compiler, so a line of the guide ends at
// \n and not at the closing quote. Where a sentence is split over two literals, the space before
// the quote belongs to the text: without it "including the " and "current color" would run
// together. The guide types this out character by character and scrolls after each space and
// newline, so the closing \n also brings the last line into view.
inline constexpr std::string_view kClassicRules =
    "\tYou have to match either by the number, color, or the symbol/Action.\n"
    "\tYou can also play a Wild card (which can alter current color in play).\n"
    "\tIf the player has no matches or they choose not to play any of their cards.\n"
    "\tThey must draw a card from the Draw pile.\n"
    "\tIf that card can be played, play it.\n"
    "\tDescription action card :\n"
    "\t\t- Reverse: This card reverses direction of play.Play to the left now passes to the right, and vice versa.\n"
    "\t\t- Skip: The next person in line to play after this card is played loses his/her turn and is \"skipped\".\n"
    "\t\t- Wild Card:When you play this card, you may change the color being played to any color (including the "
    "current color) to continue play.\n"
    "\t\t- Wild Draw Four: This acts just like the wild card except that the next player also has to draw four cards "
    "as well as forfeit his/her turn.\n"
    "\tThe game continues until a player has one card left.\n"
    "\tThe monent a player play the next of last card they must yell ONE, or you will take 2 card from the draw pile.\n"
    "\tOnce a player has no cards remaining, the game round is over, points are scored, and the game begins over "
    "again.\n";

// This text has three levels: the general rules and the headings of the two sides take one tab and
// a dash, and the cards of a side take two tabs and a plus. A card added to one side has to stand
// between that side's heading and the next heading or the end, since nothing but its place tells
// the reader which side it belongs to.
inline constexpr std::string_view kMorvaRules =
    "\t- Sarvendi MORVA plays like regular Sarvendi, except there are two sides to the deck of cards: a \"light\" side "
    "and a \"dark\" side.\n"
    "\t- You start playing with the Light Side\n"
    "\t- The Dark Side has different Action Cards with much stiffer penalties.\n"
    "\t- Light side:\n"
    "\t\t+ Draw One Card: The next player must draw one card and miss their turn.\n"
    "\t\t+ Reverse Card: The direction of play reverses.\n"
    "\t\t+ Skip Card: The next player is \"skipped\".\n"
    "\t\t+ Flip Card: Everything flips from the Light Side to the Dark Side.\n"
    "\t\t+ Wild Card: You get to choose the color that continues play.\n"
    "\t\t+ Wild Draw 2 Card: The next player must draw 2 card.However,you may only play this card when you do NOT have "
    "another card in your hand that matches the color on the discard pile.\n"
    "\t- Dark Side\n"
    "\t\t+ Draw Five Card:The next player must draw five cards and miss their turn.\n"
    "\t\t+ Reverse Card: The direction of play reverses.\n"
    "\t\t+ Skip Everyone Card: All players are \"skipped\" (loses their turn).\n"
    "\t\t+ Wild Card: You get to choose the color that continues play.\n"
    "\t\t+ Wild Draw Sarvendi: The next player must draw until they get a color of your choosing.However, you may only "
    "play this card when you do NOT have another card in your hand that matches the color on the discard pile.\n"
    "\t\t+ Flip Card: Everything flips from the Dark Side to the Light Side.\n";

// In an entry that spans several literals, just the last one ends with \n. A missing newline would
// run two cards together on one line. An extra one in the middle would start the rest of the
// sentence at the margin, because the indent comes from tabs at the start of a line.
inline constexpr std::string_view kGorrinRules =
    "\t- Sarvendi Gorrin plays like regular Sarvendi, except you need to draw card by hit the Card Launcher.\n"
    "\t-You may choose not to play a playable card from your hand. If so, you must hit the Launcher button. Your turn "
    "is then over.\n"
    "\t-Special card:\n"
    "\t\t+ Reverse: Simply reverse direction of play. Play left becomes play right, and vice versa.\n"
    "\t\t+ Skip: The next player to play loses his/her turn and is \"skipped\".\n"
    "\t\t+ Hit 2: When this card is played, the next player must hit the Launcher button twice. The turn is then "
    "over.\n"
    "\t\t+ Trade Hands: The player discarding the Trade Hands card must trade his/her hand with another player of "
    "his/her choosing.You may not go out on a Trade Hands card.\n"
    "\t\t+ Discard All: Play this card when you want to discard all of the cards in your hand of the same color.\n"
    "\t\t+ Wild Card: The person playing the card calls any color to continue play.\n"
    "\t\t+ Wild All Hit:When this card is played the player calls a color, then each player must press the Launcher "
    "button once.\n"
    "\t\t+ Wild Hit-fire: When this card is played the player calls a color, then the next player in the direction of "
    "play must press the Launcher button until the Launcher shoots out cards.\n";

// Alone among the four texts, this one starts at the margin. Its two headings have no tab and the
// rules under them have one, so the tab is what sets a rule apart from a heading here. A new rule
// needs its tab and dash to read as part of the list.
inline constexpr std::string_view kTuveshRules =
    "Special Rules for Sarvendi Tuvesh\n"
    "\t- Anytime you are forced to draw a card from the DRAW pile, you must place it in one of the empty slots on the "
    "Card Tuvesher. You may choose any slot you wish, as long as there isn't another card in it. But, you never know "
    "which slot will trigger the tuvesh!\n"
    "\t- If you place your card in the slot and the Card Tuvesher does not go off, then you are safe and your turn is "
    "over.\n"
    "\t- If your card triggers the tuvesh, you must take all of the cards that shoot out and add them to your hand.\n"
    "Action Cards\n"
    "\t- Draw One Card: The next player must draw 1 card and place it in the Card Tuvesher and lose the turn.\n"
    "\t- Discard Sarvendi: When you play this card, you may discard all cards of that color in your hand\n"
    "\t- Reverse Card: The direction of play reverses.\n"
    "\t- Skip Card: The next player is \"skipped\".\n"
    "\t- Wild Card: Call out a color of your choice to continue play.\n"
    "\t- Wild Tuvesh Card: This card is played like a Wild card. In addition, the next player must draw and insert "
    "cards into the Card Tuvesher until the tuvesh is triggered.That player must add all of the cards that tuvesh out "
    "to their hand and lose the turn.\n";

// The order is that of the modes, the same by which kPetOfMode gives the classic mode, in first
// place, no pet. The entries share one type, so two of them swapped would still compile, and the
// guide would tell the rules of the wrong mode. The views point at string literals, which live as
// long as the program; that is why the guide can keep one in _TextGuide while its typing is
// suspended between characters.
inline constexpr PerMode<std::string_view> kRulesTexts{kClassicRules, kMorvaRules, kGorrinRules, kTuveshRules};

}  // namespace tolvaret
