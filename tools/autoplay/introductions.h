// A short cut past what only a new player sees.
#pragma once

#include "drive/driver.h"

namespace tolvaret::drive {

/// From the loading scene to the menu of a player who has seen all the guides and unlocked all the modes.
void SkipIntroductions(Driver& driver);

}  // namespace tolvaret::drive
