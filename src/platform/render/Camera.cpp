/*
 * Keeps a list of the constructed cameras and converts points between world, screen and viewport
 * space for an orthographic view. Camera::View takes a snapshot of the transform, lens settings
 * and current screen size, and the conversions work on that CameraView alone, so a view held
 * across a move or resize keeps the old values. Camera::main and Camera::allCameras pick from the
 * list, which stays in creation order because constructors append and the destructor erases.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

namespace {

struct CameraList {
  std::vector<Camera*> cameras;
};
std::vector<Camera*>& Registry() { return Engine::Current().Get<CameraList>().cameras; }

}  // namespace

// Positive angles turn x towards y: (1, 0) by 90 gives (0, 1). Zero returns the input exactly,
// without trigonometric rounding.
Vector2 RotateDegrees(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

Rect CameraView::PixelRect() const {
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  return Rect{viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float CameraView::Aspect() const {
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = PixelRect();
  if (r.height <= 0) return position;
  // orthographicSize is half the visible height: size 5 over 1000 pixels gives 0.01 units per
  // pixel, so a point 100 pixels right of the centre lies 1 unit along the camera's own x axis.
  float unitsPerPixel = 2 * orthographicSize / r.height;
  Vector2 offset((screen.x - (r.x + r.width / 2)) * unitsPerPixel, (screen.y - (r.y + r.height / 2)) * unitsPerPixel);
  offset = RotateDegrees(offset, rotationZ);
  return Vector3(position.x + offset.x, position.y + offset.y, position.z + screen.z);
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
  Rect r = PixelRect();
  // A size of zero or less would divide by zero or flip the picture, so every point lands on the
  // centre of the pixel rectangle.
  if (orthographicSize <= 0) return Vector3(r.x + r.width / 2, r.y + r.height / 2, world.z - position.z);
  float pixelsPerUnit = r.height / (2 * orthographicSize);
  Vector2 offset = RotateDegrees(Vector2(world.x - position.x, world.y - position.y), -rotationZ);
  return Vector3(r.x + r.width / 2 + offset.x * pixelsPerUnit, r.y + r.height / 2 + offset.y * pixelsPerUnit,
                 world.z - position.z);
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  Rect r = PixelRect();
  return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z);
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 v) const {
  Rect r = PixelRect();
  return ScreenToWorldPoint(Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z));
}

Camera::Camera() { Registry().push_back(this); }
// A copy has to register itself, as the default constructor does not run for it. The cached turn
// is not carried over.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize_(other.orthographicSize_),
      viewport_(other.viewport_),
      depth_(other.depth_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_),
      cullingMask_(other.cullingMask_) {
  Registry().push_back(this);
}
Camera::~Camera() { std::erase(Registry(), this); }

// Width 16 at aspect 1.6 gives size 5, which is 10 units high and 16 wide. The aspect is read
// once, so a later change of screen or viewport shape needs another call; an aspect of zero leaves
// the size alone.
void Camera::FitWorldWidth(float width) {
  CameraView v = View();
  float aspect = v.Aspect();
  if (aspect > 0) orthographicSize_ = width * 0.5f / aspect;
}

CameraView Camera::View() const {
  CameraView v;
  v.position = transform().position();
  // Reading the angles out of the rotation is the dear part of a view, and most cameras never turn.
  const Quaternion rotation = transform().rotation();
  const auto bits = std::bit_cast<std::array<std::uint32_t, 4>>(rotation);
  // Comparing bits instead of floats lets even a NaN rotation match itself and hit the cache. The
  // flag covers the first call, when the stored bits belong to no computed angle.
  if (!turnKnown_ || bits != turnBits_) {
    turnZ_ = rotation.EulerAngles().z;
    turnBits_ = bits;
    turnKnown_ = true;
  }
  v.rotationZ = turnZ_;
  v.orthographicSize = orthographicSize_;
  v.viewport = viewport_;
  v.screenWidth = Screen::Width();
  v.screenHeight = Screen::Height();
  return v;
}

Camera* Camera::main() {
  // The first by depth (then by creation) of the enabled cameras tagged "MainCamera", without making a list.
  Camera* found = nullptr;
  // The strict comparison keeps the earlier camera when depths are equal, agreeing with the order
  // of allCameras.
  for (Camera* c : Registry())
    if (c->IsAlive() && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera") &&
        (!found || c->depth() < found->depth()))
      found = c;
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
  // The sort must be stable to keep creation order among equal depths: depths 0, -1, 0 come out as
  // the second camera, then the first, then the third.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return out;
}

}  // namespace qv::platform
