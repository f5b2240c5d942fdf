// Taps, drags and presses keys without sense, in whatever scene the game is.
#pragma once

#include <cstdint>

#include "drive/driver.h"
#include "engine/random.h"

namespace tolvaret::soak {

class Monkey {
 public:
  Monkey(drive::Driver& driver, std::uint64_t seed) : _driver(driver), _dice(seed) {}

  /// A few gestures, after which the pointer and the keys are let go, also when one throws. Answers how many.
  int Romp();

 private:
  void _Tap();
  void _Drum();
  void _PressAndHold();
  void _Drag();
  void _DragCard();
  void _Back();
  void _Type();
  void _Scroll();

  Vec2 _Anywhere();
  /// A control whose name begins so, or failing that any point.
  Vec2 _Target(std::string_view prefix = "");
  void _DragAlong(Vec2 from, Vec2 to);
  void _Pause();
  /// Posts the release of whatever is held, to be delivered with the next frame.
  void _LetGo();
  void _Post(InputEvent::Kind kind, Vec2 pixel = {});

  drive::Driver& _driver;
  Random _dice;
  bool _backHeld = false;
};

}  // namespace tolvaret::soak
