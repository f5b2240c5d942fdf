// The three ways out of the menu. Each stores the set-up that the play scene reads, and loads that scene.
#pragma once

namespace tolvaret {

void EnterTutorial();
/// A new match of the chosen mode, for 2 to 6 players with the human among them.
void EnterNewMatch(int players);
void EnterSavedMatch();

}  // namespace tolvaret
