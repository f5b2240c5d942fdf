/*
 * Checks how SDL events from fingers, mouse and window become the single pointer of the game.
 * Translate feeds a list of events to a fresh translator and returns the kind and the x of each
 * result. One source holds the pointer at a time, and the tests cover who may take it, when it is
 * let go and how positions are scaled to pixels.
 */
#include "platform/input_translator.h"

#include <gtest/gtest.h>

namespace tolvaret::platform {
namespace {

using enum InputEvent::Kind;
using Seen = std::vector<std::tuple<InputEvent::Kind, float>>;

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x) {
  return {.tfinger = {.type = type, .fingerId = finger, .x = x}};
}
SDL_Event Click(Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = button, .x = x}};
}
SDL_Event Motion(int x) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x}}; }
SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

/// The kind and the x of what the game gets, from a window 100 points wide on a screen twice as dense.
Seen Translate(std::initializer_list<SDL_Event> events) {
  InputTranslator translator;
  // Fingers give a fraction of the window and the mouse gives points, and both must come out in
  // pixels: 0.25 * 200 = 50 for a finger, 10 * 2 = 20 for a click.
  translator.SetWindowSize(Vec2(100), Vec2(200));
  for (const SDL_Event& event : events) translator.Add(event);
  Seen seen;
  for (const InputEvent& event : translator.Take()) seen.emplace_back(event.kind, event.pixel.x);
  return seen;
}

// Finger 2 stays without effect even after finger 1 has lifted, and gets the pointer only by
// touching down anew.
TEST(InputTranslator, TheFirstFingerHasThePointerUntilItLifts) {
  EXPECT_EQ(Translate({Finger(SDL_FINGERDOWN, 1, 0.25f), Finger(SDL_FINGERDOWN, 2, 0.75f),
                       Click(SDL_MOUSEBUTTONDOWN, 9), Finger(SDL_FINGERMOTION, 1, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f),
                       Finger(SDL_FINGERMOTION, 2, 1), Finger(SDL_FINGERUP, 2, 1), Finger(SDL_FINGERDOWN, 2, 0)}),
            (Seen{{PointerDown, 50}, {PointerMove, 100}, {PointerUp, 100}, {PointerGone, 100}, {PointerDown, 0}}));
}

// Leaving the window during the drag changes nothing, and 120 points still give 240 pixels.
// PointerGone comes with the second leave, after the button is up.
TEST(InputTranslator, AMouseDragGoesOnOutsideTheWindow) {
  EXPECT_EQ(Translate({Click(SDL_MOUSEBUTTONDOWN, 5, SDL_BUTTON_RIGHT), Click(SDL_MOUSEBUTTONDOWN, 10), Motion(50),
                       Finger(SDL_FINGERDOWN, 1, 0.5f), WindowEvent(SDL_WINDOWEVENT_LEAVE), Motion(120),
                       Click(SDL_MOUSEBUTTONUP, 120), WindowEvent(SDL_WINDOWEVENT_LEAVE)}),
            (Seen{{PointerDown, 20}, {PointerMove, 240}, {PointerUp, 240}, {PointerGone, 240}}));
}

// The press ends in PointerGone without a PointerUp, and the pointer is then free for a finger.
TEST(InputTranslator, LosingTheFocusCancelsAPress) {
  EXPECT_EQ(Translate({Click(SDL_MOUSEBUTTONDOWN, 10), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                       Finger(SDL_FINGERDOWN, 1, 1)}),
            (Seen{{PointerDown, 20}, {PointerGone, 20}, {PointerDown, 200}}));
}

}  // namespace
}  // namespace tolvaret::platform
