// Small motions that many screens share. Start them as routines, or co_await them as a part of one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math.h"
#include "engine/routine.h"

namespace tolvaret {

Routine HideAfter(NodeRef node, double seconds);

/// Shows the node, moves it to that point of the canvas and hides it there. A new flight takes over from one under way,
/// whose end then no longer hides the node.
void FlyAndHide(const NodeRef& node, Vec2 to, float seconds);

/// How a floating text comes and goes. The times are seconds.
struct Drift {
  float rise, riseTime;
  float stay, fade;  // fully visible, and then fading
  float life;
};
/// Lets the node rise from where it stands and fade, and destroys it at the end of its life.
Routine FloatAway(NodeRef node, Drift drift);

/// Turns the node in the plane for ever, by `degrees` in each `seconds`, spread evenly over the frames.
Routine Turn(NodeRef node, float degrees, float seconds);

/// Twirls an arrow about its shaft for ever: its angles are `rest` plus a growing angle on `axis`, which starts over at
/// `wrap` degrees.
Routine Twirl(NodeRef arrow, Vec3 rest, Vec3 axis, int wrap = 180);

/// Types the line into the node's text, a hundred characters a second. The line must outlive the routine.
Routine TypeOut(NodeRef text, std::string_view line, std::function<void(char32_t)> onTyped = nullptr);

}  // namespace tolvaret
