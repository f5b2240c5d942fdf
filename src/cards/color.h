#pragma once

namespace tolvaret {

// The colour of a card; the last four are those of Morva's dark side. The values are stored in saved matches.
enum class VeltoColorType { RED, YELLOW, BLUE, GREEN, PINK, TEAL, ORANGE, PURPLE };

// Which face of the two-sided cards lies up.
enum class VeltoMorvaSide { LightSide, DarkSide };

}  // namespace tolvaret
