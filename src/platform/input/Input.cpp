/*
 * Collects injected touches, keys, text and scroll in queues and publishes them once per frame in
 * Update, so queries between two updates see one steady set. Update drops finished touches, resets
 * the others to stationary, then offers the queued events to Apply; what Apply refuses waits in
 * order for the next frame. The mouse buttons are derived last, from finger 0. SetMousePosition
 * bypasses the queues and shows at once.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/scene/Engine.h"

namespace qv::platform {

namespace {

struct QueuedTouch {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
};

struct InputState {
  std::vector<Touch> touches;
  std::deque<QueuedTouch> queue;
  std::vector<KeyCode> keysQueued;
  std::vector<KeyCode> keysDown;
  std::string textQueued, text;
  Vector2 mouse;
  Vector2 scrollQueued, scrollDelta;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  // The frame's working lists, kept so a frame allocates nothing.
  std::vector<int> changed, blocked;
  std::deque<QueuedTouch> later;
};

InputState& State() { return Engine::Current().Get<InputState>(); }

Touch* Find(std::vector<Touch>& touches, int fingerId) {
  for (auto& t : touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Applies one queued event to the touches; returns false when it must wait for the next frame.
bool Apply(InputState& s, const QueuedTouch& e, std::vector<int>& changed) {
  bool already = std::find(changed.begin(), changed.end(), e.fingerId) != changed.end();
  Touch* touch = Find(s.touches, e.fingerId);
  switch (e.phase) {
    case TouchPhase::Began:
      if (touch) {
        // The ended touch has to show for its frame; the new press waits until the next Update has
        // removed it.
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return false;
        return true;  // already down: a repeated press is ignored
      }
      s.touches.push_back(Touch{e.fingerId, e.position, Vector2{}, TouchPhase::Began, 1});
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!touch) return true;  // a move of a finger that is not down is dropped
      // The move waits when the finger has already ended in this frame, or has taken an event that
      // left it stationary.
      if (already && touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Moved) return false;
      if (already && touch->phase == TouchPhase::Began) {
        touch->position = e.position;  // moved within its first frame: still the frame it began
        return true;
      }
      // Moves within one frame add up: going from x 10 to 12 and then to 15 gives a delta of 5.
      touch->deltaPosition += e.position - touch->position;
      touch->position = e.position;
      if (e.phase == TouchPhase::Moved && touch->deltaPosition != Vector2{}) touch->phase = TouchPhase::Moved;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!touch) return true;
      // A release never shares a frame with an applied press or move of its finger, so a quick tap
      // still shows its Began.
      if (already) return false;
      touch->deltaPosition = e.position - touch->position;
      touch->position = e.position;
      touch->phase = e.phase;
      break;
  }
  // Ignored events return before this, so they do not use up the finger's turn in the frame.
  changed.push_back(e.fingerId);
  return true;
}

}  // namespace

namespace Input {

int TouchCount() { return static_cast<int>(State().touches.size()); }
Touch GetTouch(int index) {
  auto& t = State().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Touches() { return State().touches; }

Vector2 MousePosition() { return State().mouse; }
bool GetMouseButton(int button) { return button == 0 && State().mouseHeld; }
bool GetMouseButtonDown(int button) { return button == 0 && State().mouseDown; }
bool GetMouseButtonUp(int button) { return button == 0 && State().mouseUp; }

Vector2 MouseScrollDelta() { return State().scrollDelta; }

bool GetKeyDown(KeyCode key) {
  auto& k = State().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}

void InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  State().queue.push_back(QueuedTouch{fingerId, phase, position});
}
void InjectKeyDown(KeyCode key) { State().keysQueued.push_back(key); }
void InjectText(std::string_view text) { State().textQueued += text; }
const std::string& InputString() { return State().text; }
void SetMousePosition(Vector2 position) { State().mouse = position; }
void InjectScroll(Vector2 delta) { State().scrollQueued += delta; }
void InjectTap(Vector2 position, int fingerId) {
  InjectTouch(fingerId, TouchPhase::Began, position);
  InjectTouch(fingerId, TouchPhase::Ended, position);
}
void CancelAll() {
  for (auto& t : State().touches) InjectTouch(t.fingerId, TouchPhase::Canceled, t.position);
}

void Update() {
  auto& s = State();
  // Finished touches go before the queue is read, or a new press of the same finger would be held
  // back again.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2{};
  }
  auto& changed = s.changed;
  auto& later = s.later;
  auto& blocked = s.blocked;  // fingers whose events wait, to keep each finger's events in order
  changed.clear();
  later.clear();
  blocked.clear();
  for (auto& e : s.queue) {
    // Once one event waits, the finger's later ones wait too. Began, Ended, Began queued together
    // show over three frames, one in each.
    if (std::find(blocked.begin(), blocked.end(), e.fingerId) != blocked.end() || !Apply(s, e, changed)) {
      later.push_back(e);
      blocked.push_back(e.fingerId);
    }
  }
  std::swap(s.queue, later);
  // The swap hands over the queued keys and leaves last frame's list to be cleared, which reuses
  // both buffers.
  std::swap(s.keysDown, s.keysQueued);
  s.keysQueued.clear();
  std::swap(s.text, s.textQueued);
  s.textQueued.clear();
  s.scrollDelta = std::exchange(s.scrollQueued, Vector2{});

  const Touch* finger0 = Find(s.touches, 0);
  bool held = finger0 && finger0->phase != TouchPhase::Ended && finger0->phase != TouchPhase::Canceled;
  s.mouseDown = finger0 && finger0->phase == TouchPhase::Began;
  // Needs last frame's mouseHeld, so it comes before the assignment below.
  s.mouseUp = s.mouseHeld && !held;
  s.mouseHeld = held;
  // With finger 0 up, the last position stands until SetMousePosition changes it.
  if (finger0) s.mouse = finger0->position;
}

void Reset() { State() = InputState{}; }

}  // namespace Input

}  // namespace qv::platform
