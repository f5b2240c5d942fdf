// The table's part of the play scene's assembly.
#pragma once

namespace tolvaret {

class Node;

/// Adds the fans, the turn marker, the chat, the effects, the result screen and the table's two popups.
void AddTableComponents(Node& root);

}  // namespace tolvaret
