#pragma once
// Facts about the screen the game draws on: its size in pixels, the safe area, the orientation and which
// orientations auto-rotation may reach, the frame rate the loop paces itself to, and the resolution.
// Screen coordinates are pixels with the origin at the bottom-left corner and y pointing up.

#include <functional>

#include "platform/math/Math.h"

namespace qv::platform {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

enum class DeviceOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6
};

namespace Screen {
int Width();
int Height();
// The area free of cut-outs, in pixels from the bottom-left; the whole screen unless set otherwise.
Rect SafeArea();
void SetSafeArea(const Rect& area);
void ResetSafeArea();

// The orientation in force: portrait when the screen is taller than wide, else landscape left.
// Setting a fixed orientation turns the screen to it (a window swaps its sides); AutoRotation lets the
// screen follow the window again.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);
ScreenOrientation RequestedOrientation();
DeviceOrientation GetDeviceOrientation();

bool AutorotateToPortrait();
bool AutorotateToPortraitUpsideDown();
bool AutorotateToLandscapeLeft();
bool AutorotateToLandscapeRight();
void SetAutorotateToPortrait(bool allowed);
void SetAutorotateToPortraitUpsideDown(bool allowed);
void SetAutorotateToLandscapeLeft(bool allowed);
void SetAutorotateToLandscapeRight(bool allowed);

// Frames per second the window loop paces itself to; -1 (the default) means the display's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int fps);

// Resizes the window (or the off-screen surface when headless) to width x height pixels.
void SetResolution(int width, int height, bool fullScreen);
bool FullScreen();

// Listeners told when the orientation changes (after the screen took its new size). Returns an id for Remove.
int AddOrientationListener(std::function<void(DeviceOrientation)> listener);
void RemoveOrientationListener(int id);

// Called by the display when its size is known or changes; notifies the listeners when the orientation turned.
void OnSizeChanged(int width, int height);
// Hook through which SetResolution reaches the display; installed by the display when it opens.
void SetResolutionHandler(std::function<void(int width, int height, bool fullScreen)> handler);
// Back to the facts of a fresh start (tests).
void Reset();
}  // namespace Screen

}  // namespace qv::platform
