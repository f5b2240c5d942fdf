// The assembly of the menu scene.
#pragma once

#include "engine/node.h"

namespace tolvaret {

void AssembleMenuScene(Node& root);

}  // namespace tolvaret
