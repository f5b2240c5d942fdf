// The driver's line protocol: one command in, one JSON object out.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace tolvaret::drive {

/// Runs one line. The answer is {"ok":true,...} or {"ok":false,"error":"..."}, without a line break.
std::string Answer(Driver& driver, std::string_view line);

/// One line for each command.
std::string CommandHelp();

}  // namespace tolvaret::drive
