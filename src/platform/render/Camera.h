#pragma once
// Orthographic cameras. A world camera shows the sprites of the layers in its culling mask; the game's
// world is always 11.36 units across (100 px per unit at the landscape reference width of 1136 px).
// Screen points are pixels from the bottom-left; a camera's viewport rect is normalised (0..1).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// A 2D vector turned counter-clockwise by an angle in degrees.
Vector2 RotateDegrees(Vector2 v, float degrees);

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

// The numbers a camera projects with, apart from the component (so the math can be used and tested alone).
struct CameraView {
  Vector3 position;            // world position of the camera (the centre of its view)
  float rotationZ = 0;         // degrees, counter-clockwise
  float orthographicSize = 5;  // half the view's height in world units
  Rect viewport{0, 0, 1, 1};   // normalised
  int screenWidth = 640;
  int screenHeight = 1136;

  Rect PixelRect() const;
  float Aspect() const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z of the result: screen.z in front of the camera
  Vector3 WorldToScreenPoint(Vector3 world) const;   // z of the result: distance in front of the camera
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
};

class Camera : public Component {
 public:
  static constexpr float kWorldWidth = 11.36f;
  static constexpr float kPixelsPerUnit = 100.0f;

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Sets the size so the view is `width` world units across on the current screen.
  void FitWorldWidth(float width = kWorldWidth);
  bool orthographic() const { return true; }

  Rect rect() const { return viewport_; }
  void SetRect(Rect viewport) { viewport_ = viewport; }
  Rect pixelRect() const { return View().PixelRect(); }
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const { return View().Aspect(); }

  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  // Bit per object layer drawn by this camera (all by default).
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewportPoint(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorldPoint(viewport); }
  // The ray through a screen point: its origin on the camera plane, pointing into the scene (+z).
  Vector3 ScreenPointToRayOrigin(Vector2 screen) const { return ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)); }

  CameraView View() const;

  // The first enabled camera tagged "MainCamera" in an active object, else null.
  static Camera* main();
  // Enabled cameras of active objects, by depth (then creation).
  static std::vector<Camera*> allCameras();

 private:
  float orthographicSize_ = 5;
  Rect viewport_{0, 0, 1, 1};
  float depth_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
  int cullingMask_ = -1;
  // The turn about Z read from the last world rotation seen, kept while the rotation stays the same to the bit.
  mutable bool turnKnown_ = false;
  mutable std::array<std::uint32_t, 4> turnBits_{};
  mutable float turnZ_ = 0;
};

}  // namespace qv::platform
