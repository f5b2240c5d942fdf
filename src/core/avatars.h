// The faces of the people at the table.
#pragma once

#include <string>

#include "core/counts.h"

namespace tolvaret {

enum class VeltoSex { Male, Female };

/// The name of the avatar's picture.
std::string AvatarPicture(int avatar);
VeltoSex AvatarSex(int avatar);

}  // namespace tolvaret
