/*
 * Plays random gestures by posting input events to the engine and stepping the driver for some
 * frames in between. A romp draws gestures from a table, and these draw their points from the
 * controls on display or from the whole screen. All draws come from one generator, so adding or
 * reordering a draw changes what a seed plays from there on. A step may throw at any frame, so
 * whatever is held must be known at that moment.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace tolvaret::soak {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMostGestures = 12;

/// In frames. Within one frame and within one animation are where the surprises lie; the longest outlasts a turn.
constexpr std::array kLongestPauses{0, 1, 3, 15, 60, 240};

// In percent.
constexpr int kAimChance = 85;
constexpr int kCutOffChance = 10;  // of a drag, as when the pointer leaves the window

constexpr std::array<std::string_view, 6> kTypings{"a",   "Zoë 😀",    "\b\b\b\b\b\b\b\b",
                                                   " \n", "\"{}\\%s", "a name that is much too long to fit"};

}  // namespace

int Monkey::Romp() {
  // Repeated entries give a gesture its weight: the tap has four of the thirteen places, the plain
  // drag one.
  static constexpr std::array kGestures{&Monkey::_Tap,      &Monkey::_Tap,          &Monkey::_Tap,  &Monkey::_Tap,
                                        &Monkey::_Drum,     &Monkey::_Drum,         &Monkey::_Drag, &Monkey::_DragCard,
                                        &Monkey::_DragCard, &Monkey::_PressAndHold, &Monkey::_Back, &Monkey::_Type,
                                        &Monkey::_Scroll};
  const int gestures = _dice.Int(1, kMostGestures);
  try {
    for (int made = 0; made < gestures; ++made) {
      (this->*_dice.Pick(kGestures))();
      _Pause();
    }
  } catch (...) {
    // Broken off in the middle of a gesture, the hand lets go all the same.
    _LetGo();
    // No step is made on this path, since it could throw again; the releases wait in the input.
    throw;
  }
  _LetGo();
  // Delivers the releases, so that the caller goes on with nothing held.
  _driver.Step();
  return gestures;
}

// The pointer is not tracked, so PointerGone is posted even when it is up already.
void Monkey::_LetGo() {
  if (_backHeld) _Post(Kind::BackUp);
  _Post(Kind::PointerGone);
}

void Monkey::_Tap() {
  const Vec2 pixel = _Target();
  // No step comes between the two events, so the press and the release reach the game in the same
  // frame.
  _Post(Kind::PointerDown, pixel);
  _Post(Kind::PointerUp, pixel);
}

/// Several taps on one spot, faster than anything can close.
void Monkey::_Drum() {
  const Vec2 pixel = _Target();
  const int pace = _dice.Int(0, 4);
  for (int left = _dice.Int(2, 5); left > 0; --left) {
    _Post(Kind::PointerDown, pixel);
    _Post(Kind::PointerUp, pixel);
    _driver.Step(pace);
  }
}

void Monkey::_PressAndHold() {
  const Vec2 pixel = _Target();
  _Post(Kind::PointerDown, pixel);
  _Pause();
  _Post(Kind::PointerUp, pixel);
}

void Monkey::_Drag() {
  const Vec2 from = _Target();
  _DragAlong(from, _Anywhere());
}

void Monkey::_DragCard() {
  const Vec2 from = _Target("hand.");
  _DragAlong(from, _Anywhere());
}

void Monkey::_Back() {
  _Post(Kind::BackDown);
  _Pause();
  _Post(Kind::BackUp);
}

void Monkey::_Type() { _driver.Type(_dice.Pick(kTypings)); }

void Monkey::_Scroll() {
  const Vec2 pixel = _Anywhere();
  _Post(Kind::PointerMove, pixel);
  // Goes round _Post, which has no place for the amount of the wheel.
  _driver.engine().input().Post({Kind::Wheel, pixel, _dice.Float(-5, 5)});
}

Vec2 Monkey::_Anywhere() {
  const Vec2 screen = _driver.engine().viewport().pixels;
  return {_dice.Float(0, screen.x), _dice.Float(0, screen.y)};
}

Vec2 Monkey::_Target(std::string_view prefix) {
  const DisplayList display = _driver.engine().Display();
  std::vector<std::string> controls = display.Controls();
  std::erase_if(controls, [prefix](const std::string& control) { return !control.starts_with(prefix); });
  // Even with controls to aim at, 15 in 100 points lie anywhere, so that empty parts of the screen
  // are touched as well.
  if (controls.empty() || !_dice.Chance(kAimChance)) return _Anywhere();
  // Looked up in the same display list the names came from, so the picked control is there to be
  // found.
  return _driver.engine().viewport().ToPixel(display.Locate(_dice.Pick(controls)).value());
}

void Monkey::_DragAlong(Vec2 from, Vec2 to) {
  _Post(Kind::PointerDown, from);
  const int legs = _dice.Int(1, 4);
  for (int leg = 1; leg <= legs; ++leg) {
    // With 4 legs the pointer stops at 1/4, 1/2 and 3/4 of the way, and the last leg, at 4/4, ends
    // on the goal itself.
    _Post(Kind::PointerMove, glm::mix(from, to, static_cast<float>(leg) / static_cast<float>(legs)));
    _Pause();
    // About one leg in twenty presses the back key while the pointer is still down.
    if (_dice.Int(0, 20) == 0) _Back();
  }
  _Post(_dice.Chance(kCutOffChance) ? Kind::PointerGone : Kind::PointerUp, to);
}

// Draws a limit first and then a length up to it, which makes short pauses far more common than an
// even draw up to 240 would.
void Monkey::_Pause() { _driver.Step(_dice.Int(0, _dice.Pick(kLongestPauses))); }

void Monkey::_Post(Kind kind, Vec2 pixel) {
  // All back key events of the monkey pass through here, which is how _LetGo knows whether one is
  // still down.
  if (kind == Kind::BackDown || kind == Kind::BackUp) _backHeld = kind == Kind::BackDown;
  _driver.engine().input().Post({kind, pixel});
}

}  // namespace tolvaret::soak
