/*
 * Keeps the screen facts in one ScreenState held by the current Engine, which the functions here
 * read or change. Size changes end in OnSizeChanged, which stores the new size and tells the
 * listeners when the picture turned between portrait and landscape. SetResolution gets there
 * through the display's handler, or directly when none is installed, and SetOrientation goes
 * through SetResolution. Orientation is worked out from width and height on demand, so it cannot
 * disagree with the size.
 */
#include "platform/render/Screen.h"

#include <map>
#include <utility>

#include "platform/scene/Engine.h"

namespace qv::platform {

namespace {

struct ScreenState {
  int width = 640;
  int height = 1136;
  bool safeAreaSet = false;
  Rect safeArea;
  ScreenOrientation requested = ScreenOrientation::AutoRotation;
  bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
  int targetFrameRate = -1;
  bool fullScreen = false;
  std::function<void(int, int, bool)> resolutionHandler;
  std::map<int, std::function<void(DeviceOrientation)>> listeners;
  int nextListener = 1;
};

ScreenState& State() { return Engine::Current().Get<ScreenState>(); }

// A square screen counts as landscape, since height must exceed width.
bool IsPortrait(int width, int height) { return height > width; }

}  // namespace

namespace Screen {

int Width() { return State().width; }
int Height() { return State().height; }

Rect SafeArea() {
  auto& s = State();
  if (s.safeAreaSet) return s.safeArea;
  return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void SetSafeArea(const Rect& area) {
  State().safeArea = area;
  State().safeAreaSet = true;
}
void ResetSafeArea() { State().safeAreaSet = false; }

ScreenOrientation Orientation() {
  return IsPortrait(State().width, State().height) ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

DeviceOrientation GetDeviceOrientation() {
  return IsPortrait(State().width, State().height) ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

ScreenOrientation RequestedOrientation() { return State().requested; }

// Records the request, then swaps the sides if they disagree with it: at 640x1136, LandscapeLeft
// asks for 1136x640. PortraitUpsideDown on a portrait screen resizes nothing, and Orientation()
// still answers Portrait. A square screen is left alone, as swapping equal sides changes nothing.
void SetOrientation(ScreenOrientation orientation) {
  auto& s = State();
  s.requested = orientation;
  if (orientation == ScreenOrientation::AutoRotation) return;
  bool wantPortrait =
      orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
  if (wantPortrait != IsPortrait(s.width, s.height) && s.width != s.height)
    SetResolution(s.height, s.width, s.fullScreen);
}

bool AutorotateToPortrait() { return State().portrait; }
bool AutorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
bool AutorotateToLandscapeLeft() { return State().landscapeLeft; }
bool AutorotateToLandscapeRight() { return State().landscapeRight; }
void SetAutorotateToPortrait(bool allowed) { State().portrait = allowed; }
void SetAutorotateToPortraitUpsideDown(bool allowed) { State().portraitUpsideDown = allowed; }
void SetAutorotateToLandscapeLeft(bool allowed) { State().landscapeLeft = allowed; }
void SetAutorotateToLandscapeRight(bool allowed) { State().landscapeRight = allowed; }

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  auto& s = State();
  s.fullScreen = fullScreen;
  // With a handler the stored size stays as it is here; it changes when OnSizeChanged is called
  // with the new one.
  if (s.resolutionHandler)
    s.resolutionHandler(width, height, fullScreen);
  else
    OnSizeChanged(width, height);
}
bool FullScreen() { return State().fullScreen; }

int AddOrientationListener(std::function<void(DeviceOrientation)> listener) {
  auto& s = State();
  int id = s.nextListener++;
  s.listeners[id] = std::move(listener);
  return id;
}
void RemoveOrientationListener(int id) { State().listeners.erase(id); }

void OnSizeChanged(int width, int height) {
  auto& s = State();
  if (width <= 0 || height <= 0) return;
  bool wasPortrait = IsPortrait(s.width, s.height);
  s.width = width;
  s.height = height;
  // The orientation before the change had to be taken from the old size above. A resize from
  // 640x1136 to 720x1280 stops here, and listeners hear nothing.
  if (wasPortrait == IsPortrait(width, height)) return;
  auto orientation = GetDeviceOrientation();
  // Copy: a listener may add or remove listeners.
  auto listeners = s.listeners;
  // The lookup in the live map skips a listener that an earlier one removed during this round; one
  // added during the round is not in the copy and waits for the next turn.
  for (auto& [id, listener] : listeners)
    if (State().listeners.count(id)) listener(orientation);
}

void SetResolutionHandler(std::function<void(int, int, bool)> handler) {
  State().resolutionHandler = std::move(handler);
}

void Reset() {
  // The handler is moved out first because the assignment below overwrites the whole state.
  // Listeners are dropped and their ids start again at 1.
  auto handler = std::move(State().resolutionHandler);
  State() = ScreenState{};
  State().resolutionHandler = std::move(handler);
}

}  // namespace Screen

}  // namespace qv::platform
