#pragma once
// Touch input. Touches carry a finger id, a phase and a screen position (pixels, origin bottom-left).
// In the window the mouse drives finger 0 and its wheel scrolls; tests and autoplay inject touches. Esc is the
// device back key. Typed text reaches the focused input field through InputString.
//
// Each frame's input step (Input::Update) advances the touches: a touch that ended or was cancelled
// last frame is gone, one that began or moved becomes stationary, and then each finger takes at most one
// queued event (so a press and release within one frame still show as Began, then Ended, a frame apart).

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace qv::platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode { None = 0, Backspace = 8, Return = 13, Escape = 27 };

namespace Input {
int TouchCount();
// The i-th touch of this frame, in the order the fingers went down. Out of range gives a default touch.
Touch GetTouch(int index);
const std::vector<Touch>& Touches();

// The mouse (finger 0 in the window) position and buttons; button 0 only.
Vector2 MousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

// How far the mouse wheel turned in this frame, in notches: y > 0 away from the player (towards the top of a
// list), x > 0 to the right.
Vector2 MouseScrollDelta();

// True on the frame the key went down.
bool GetKeyDown(KeyCode key);
// The text typed in this frame (UTF-8): the keyboard's in the window, injected text headless.
const std::string& InputString();

// Feeding: queued now, seen from the next Update on.
void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
void InjectKeyDown(KeyCode key);
// Text typed on the keyboard, seen as the next frame's InputString.
void InjectText(std::string_view text);
// A turn of the mouse wheel (notches, as MouseScrollDelta); turns within one frame add up.
void InjectScroll(Vector2 delta);
// Where the mouse is while no button is held (hover).
void SetMousePosition(Vector2 position);
// A finger down and up at one point: Began on the next frame, Ended on the one after.
void InjectTap(Vector2 position, int fingerId = 0);
// Cancels every touch that is down (focus lost).
void CancelAll();

// The per-frame input step, run by the player loop before everything else.
void Update();
// Forget every touch, queued event and key (tests, scene restarts).
void Reset();
}  // namespace Input

}  // namespace qv::platform
