#include "table/tutorial_hints.h"

#include <string>

#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

/// A card that was lifted during the bot's turn may have turned grey since.
bool PlayableCardLifted() {
  for (int i = 0; i < Hands().GetSizeCard(Player); ++i) {
    if (Match().CardPicked(i)) return VeltoPlayCard::CheckCanPlay(Hands().GetCard(Player, i));
  }
  return false;
}

/// Empty while there is nothing for the human to do.
std::string_view Hint() {
  if (!Match().PlayerCanPlayCard()) return {};
  if (PlayableCardLifted()) return "Now tap it again, or\ndrag it up, to play it.";
  if (Match().Phase() == TurnPhase::HumanDrew) return "Play a bright card,\nor tap Pass.";
  if (!VeltoPlayCard::CardCanPick()) return "Nothing matches.\nTap the pile to draw.";
  return "Your turn! Tap one of\nthe bright cards.";
}

}  // namespace

TutorialHints::TutorialHints(Node& root)
    : Component(root), _bubble(Find("tutorial-hint")), _line(_bubble->Find("line")) {}

void TutorialHints::OnStart() { SetUpdating(Match().Guide); }

void TutorialHints::Update() {
  const std::string_view hint = Hint();
  if (hint == _shown) return;
  _shown = hint;
  if (!hint.empty()) {
    _line->text().Set(std::string(hint));
    _bubble->SetScale(1);
  }
  _bubble->animator().SetTrigger(hint.empty() ? "Hide" : "Show");
}

}  // namespace tolvaret
