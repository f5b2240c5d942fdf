// Easing curves for tweens and clips.
#pragma once

#include <optional>
#include <string_view>

namespace tolvaret {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCirc, InBack, OutBack, OutBounce, Step };

/// Maps 0..1 onto a curve from 0 to 1.
float Eased(Ease ease, float t);
/// "linear", "inQuad", "outBack" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace tolvaret
