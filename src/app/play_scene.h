// The components of the play scene.
#pragma once

#include "engine/node.h"

namespace tolvaret {

void AssemblePlayScene(Node& root);

}  // namespace tolvaret
