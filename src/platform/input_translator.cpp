/*
 * Translates SDL's mouse, finger, key, text and window events into a queue that Take empties.
 * Mouse and fingers share one pointer: while either holds it, the other sends no pointer events.
 * Positions leave here in pixels, so the window's size has to be set before the scaling is right.
 */
#include "platform/input_translator.h"

namespace tolvaret::platform {

using enum InputEvent::Kind;

void InputTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
  _points = points;
  _pixels = pixels;
}

void InputTranslator::Add(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      _Mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION: _Mouse(PointerMove, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL:
      // A scroll to the right counts as one downwards, so sideways wheels work too. The event
      // carries the last known place of the mouse.
      _events.push_back({.kind = Wheel, .pixel = _mouse, .notches = event.wheel.preciseY - event.wheel.preciseX});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: _Finger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: _Key(event.key); break;
    case SDL_TEXTINPUT: _events.push_back({.kind = Text, .text = event.text.text}); break;
    case SDL_WINDOWEVENT: _Window(event.window); break;
    default: break;
  }
}

void InputTranslator::_Mouse(InputEvent::Kind kind, int x, int y) {
  // In a window of 800 points and 1600 pixels, x = 100 becomes 200. The place is kept even while a
  // finger holds the pointer, as wheel events need it.
  _mouse = Vec2(x, y) * _pixels / _points;
  if (_finger) return;
  if (kind != PointerMove) _mouseDown = kind == PointerDown;
  _Pointer(kind, _mouse);
}

void InputTranslator::_Finger(const SDL_TouchFingerEvent& event) {
  const std::pair finger(event.touchId, event.fingerId);
  if (event.type == SDL_FINGERDOWN && !_finger && !_mouseDown) _finger = finger;
  // An empty _finger equals no finger, so this also drops the moves of fingers that never got the
  // pointer.
  if (_finger != finger) return;

  // SDL gives fingers as fractions of the window: 0.5 of 1600 pixels is 800.
  const Vec2 pixel = Vec2(event.x, event.y) * _pixels;
  if (event.type != SDL_FINGERUP) return _Pointer(event.type == SDL_FINGERDOWN ? PointerDown : PointerMove, pixel);
  _finger.reset();
  _Pointer(PointerUp, pixel);
  // Unlike a mouse, a lifted finger hovers nowhere.
  _Pointer(PointerGone, pixel);
}

void InputTranslator::_Key(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key repeats, but Back must count once; Backspace below does repeat.
      if (event.repeat == 0) _events.push_back({down ? BackDown : BackUp});
      break;
    case SDLK_BACKSPACE:
      if (down) _events.push_back({Backspace});
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (down) _events.push_back({Enter});
      break;
    default: break;
  }
}

void InputTranslator::_Window(const SDL_WindowEvent& event) {
  // A held mouse goes on reporting from outside the window. After a loss of focus its release may never come.
  const bool left = event.event == SDL_WINDOWEVENT_LEAVE && !_mouseDown && !_finger;
  if (!left && event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // The hold ends without a PointerUp, and a later lift of the same finger is ignored.
  _mouseDown = false;
  _finger.reset();
  _Pointer(PointerGone, _mouse);
}

void InputTranslator::_Pointer(InputEvent::Kind kind, Vec2 pixel) {
  // Only neighbouring moves merge: move, move, down, move becomes move, down, move, so a press
  // keeps its place.
  if (kind == PointerMove && !_events.empty() && _events.back().kind == PointerMove) _events.pop_back();
  _events.push_back({kind, pixel});
}

}  // namespace tolvaret::platform
