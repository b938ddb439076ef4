#pragma once
// World rendering: renderers drawn by each camera in sorting order (sorting layer, order in layer, then
// farther z first, then creation), the UI canvases over them, and the immediate-mode overlay passes on top.
// RenderSystem::RenderFrame is the frame loop's render stage.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Display.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace qv::platform {

class Camera;
struct CameraView;

// Sorting layers by name, drawn in list order; "Default" is always there.
namespace SortingLayer {
void SetLayers(const std::vector<std::string>& names);
// Position of the layer in the drawing order; unknown names draw as "Default".
int Order(const std::string& name);
std::vector<std::string> Layers();
}  // namespace SortingLayer

// What a renderer draws with for one camera: world units to output pixels.
class RenderContext {
 public:
  RenderContext(Display& display, const CameraView& view);
  Display& display() const { return display_; }
  const CameraView& view() const { return view_; }
  // World point to drawing coordinates (output pixels from the top-left).
  Vector2 ToPixels(Vector3 world) const;
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Draws a sprite placed by a world position, rotation (degrees about z), scale and flips.
  void DrawSprite(const Sprite& sprite, Vector3 position, float rotationZ, Vector2 scale, Color color,
                  bool flipX = false, bool flipY = false) const;
  // A filled quad of world size centred at a point.
  void FillQuad(Vector3 center, Vector2 size, float rotationZ, Color color) const;

 private:
  Display& display_;
  const CameraView& view_;
  float pixelsPerUnit_ = 1;
};

// Base of everything a camera draws (sprites here; particles and trails elsewhere).
class Renderer : public Component {
 public:
  Renderer();
  Renderer(const Renderer& other);
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Whether the renderer draws (independent of the component's enabled flag, as engines keep it).
  bool isVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // The material shared with others, and this renderer's own copy of it (made on first use).
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownMaterial_ = false;
  }
  const std::shared_ptr<Material>& material();

  virtual void Render(const RenderContext& context) = 0;

  // Live renderers in creation order.
  static const std::vector<Renderer*>& All();

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool visible_ = true;
  std::shared_ptr<Material> sharedMaterial_;
  bool ownMaterial_ = false;
  std::uint64_t serial_ = 0;
  friend struct RenderOrder;
};

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  // World size of the drawn sprite at scale 1 (the sprite's own size unless set).
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }

  void Render(const RenderContext& context) override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  Vector2 size_{-1, -1};
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
};

// The immediate-mode overlay: passes drawn after everything else each frame, in the order added.
// A pass registered by a component ends when the component is gone. The passes run exactly once per frame:
// also in frames the render stage does not draw (without reaching the display), and a second drawing of the
// same frame (a screenshot) shows what they drew without running them again.
namespace Gui {
int AddPass(const Component* owner, std::function<void()> pass);
void RemovePass(int id);
// Draws a texture stretched over a rectangle of screen pixels (origin top-left, as the overlay counts).
void DrawTexture(const Rect& screenRect, const Texture& texture, Color tint);
void FillRect(const Rect& screenRect, Color color);
}  // namespace Gui

namespace RenderSystem {
// Draws the frame: cameras by depth, canvases, overlay passes; then presents unless told not to.
void RenderFrame();
// Whether RenderFrame presents the frame (a screenshot is read before presenting).
void SetPresentEnabled(bool present);
// The colour the screen is cleared to before the cameras draw.
void SetClearColor(Color color);
// Counts of the last frame (for benchmarks and tests).
struct Stats {
  int renderers = 0;
  int graphics = 0;
};
Stats LastFrameStats();
// Whether the frame loop's render stage draws. A headless run that nobody looks at turns it off and draws
// only the frame it writes out.
void SetStageEnabled(bool enabled);
// Installs RenderFrame as the frame loop's render stage.
void Install();
}  // namespace RenderSystem

}  // namespace qv::platform
