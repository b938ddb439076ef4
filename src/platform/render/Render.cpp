/*
 * Draws each frame from back to front: the cameras' world renderers, then the canvases, then the
 * overlay passes. Renderers register themselves on construction; RenderFrame filters and sorts
 * them once, and each camera draws those its mask admits through a RenderContext, which turns
 * world units into pixels. Overlay passes run once per frame number and their drawing is recorded,
 * so drawing the same frame again replays it. Install hooks all this into the render stage of the
 * frame loop.
 */
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/AnimatedLook.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace qv::platform {

namespace {

// Holds every constructed renderer of the engine, enabled or not, without owning it; the
// constructors add and the destructor removes.
struct RendererList {
  std::vector<Renderer*> renderers;
};
std::vector<Renderer*>& Renderers() { return Engine::Current().Get<RendererList>().renderers; }
std::uint64_t g_serial = 0;

std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names = {"Default"};
  return names;
}

// owner may point to a destroyed component, so life must be asked before owner is touched. A pass
// without an owner has no life block and runs until removed.
struct GuiPass {
  int id;
  const Component* owner;
  std::shared_ptr<detail::LifeBlock> life;
  std::function<void()> pass;
};
struct GuiPassList {
  std::vector<GuiPass> passes;
};
std::vector<GuiPass>& GuiPasses() { return Engine::Current().Get<GuiPassList>().passes; }
int g_nextPass = 1;

// What the overlay passes drew this frame, kept so that a second drawing of the same frame (a screenshot taken
// after the frame) shows the overlay without running the passes again: a pass runs exactly once per frame.
struct GuiDraw {
  std::shared_ptr<detail::LifeBlock> life;  // of the pass's owner; its texture lives as long as it does
  Rect rect;
  const Texture* texture = nullptr;  // null: a fill
  Color color;
};
std::vector<GuiDraw> g_guiDraws;
int g_guiFrame = -1;                                // the frame whose passes have run
bool g_guiDrawing = true;                           // whether the running passes reach the display
std::shared_ptr<detail::LifeBlock> g_guiOwnerLife;  // of the pass running now

void DrawRecorded(Display& display, const GuiDraw& draw) {
  if (draw.life && !draw.life->alive) return;
  if (draw.texture)
    display.DrawTexture(
        *draw.texture,
        Rect{0, 0, static_cast<float>(draw.texture->Width()), static_cast<float>(draw.texture->Height())}, draw.rect,
        draw.color);
  else
    display.FillRect(draw.rect, draw.color);
}

// Runs the overlay passes once per frame; a later call in the same frame replays what they drew.
void OverlayPasses(Display* display, bool draw) {
  if (g_guiFrame == Time::frameCount()) {
    if (draw && display)
      for (const GuiDraw& d : g_guiDraws) DrawRecorded(*display, d);
    return;
  }
  // Marked before the passes run, so a pass that itself asks for a frame to be drawn does not
  // start the passes again.
  g_guiFrame = Time::frameCount();
  g_guiDraws.clear();
  // Drawing is recorded even when it does not reach the display, so a later drawn call in the same
  // frame still has something to replay.
  g_guiDrawing = draw;
  auto& passes = GuiPasses();
  std::erase_if(passes, [](const GuiPass& p) { return p.life && !p.life->alive; });
  // A pass may add or remove passes, which would upset a walk over the list itself. One added now
  // first runs next frame; one removed now still runs if its turn has not come.
  auto copy = passes;
  for (auto& p : copy) {
    // Asked again, since an earlier pass in this walk may have destroyed the owner.
    if (p.life && !p.life->alive) continue;
    if (p.owner && p.owner->IsAlive() && !p.owner->isActiveAndEnabled()) continue;
    g_guiOwnerLife = p.life;
    p.pass();
  }
  g_guiOwnerLife.reset();
  g_guiDrawing = true;
}

bool g_present = true;
bool g_stageEnabled = true;
Color g_clearColor = Color::Black();
RenderSystem::Stats g_stats;

}  // namespace

struct RenderOrder {
  static std::uint64_t Serial(const Renderer& r) { return r.serial_; }
};

namespace SortingLayer {
void SetLayers(const std::vector<std::string>& names) {
  auto& layers = LayerNames();
  layers = names;
  // Default must exist, as Order falls back to it for unknown names. The names Back and Front
  // become Default 0, Back 1, Front 2.
  if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
}
int Order(const std::string& name) {
  auto& layers = LayerNames();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}
std::vector<std::string> Layers() { return LayerNames(); }
}  // namespace SortingLayer

RenderContext::RenderContext(Display& display, const CameraView& view) : display_(display), view_(view) {
  Rect r = view.PixelRect();
  // The orthographic size is half the view's height: 1080 pixels and a size of 5 give 108 pixels
  // per unit. A size of zero or less falls back to 1 instead of dividing by it.
  pixelsPerUnit_ = view.orthographicSize > 0 ? r.height / (2 * view.orthographicSize) : 1;
}

Vector2 RenderContext::ToPixels(Vector3 world) const {
  Vector3 s = view_.WorldToScreenPoint(world);
  return Vector2(s.x, static_cast<float>(view_.screenHeight) - s.y);
}

void RenderContext::DrawSprite(const Sprite& sprite, Vector3 position, float rotationZ, Vector2 scale, Color color,
                               bool flipX, bool flipY) const {
  if (!sprite.texture || color.a <= 0) return;
  Vector2 size = sprite.Size();
  // The way from the pivot to the quad's centre: with the pivot on the bottom edge, a sprite 2
  // high has its centre 1 above it. The scale keeps its sign here, so a negative one puts the
  // sprite on the pivot's other side.
  Vector2 local((0.5f - sprite.pivot.x) * size.x * scale.x, (0.5f - sprite.pivot.y) * size.y * scale.y);
  Vector2 center = Vector2(position.x, position.y) + RotateDegrees(local, rotationZ);
  Vector2 px = ToPixels(Vector3(center.x, center.y, position.z));
  float w = std::fabs(size.x * scale.x) * pixelsPerUnit_, h = std::fabs(size.y * scale.y) * pixelsPerUnit_;
  if (w < 0.01f || h < 0.01f) return;
  // A flip and a negative scale on the same axis cancel out.
  bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
  display_.DrawTexture(*sprite.texture, sprite.rect, Rect{px.x - w / 2, px.y - h / 2, w, h}, color,
                       -(rotationZ - view_.rotationZ), Vector2(w / 2, h / 2), fx, fy);
}

void RenderContext::FillQuad(Vector3 center, Vector2 size, float rotationZ, Color color) const {
  Vector2 px = ToPixels(center);
  float w = size.x * pixelsPerUnit_, h = size.y * pixelsPerUnit_;
  float angle = rotationZ - view_.rotationZ;
  if (std::fmod(std::fabs(angle), 360.0f) < 0.01f) {
    display_.FillRect(Rect{px.x - w / 2, px.y - h / 2, w, h}, color);
    return;
  }
  std::vector<Vertex> v;
  Vector2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  for (auto& c : corners) {
    Vector2 r = RotateDegrees(c, angle);
    c = Vector2(px.x + r.x, px.y - r.y);
  }
  for (int i : {0, 1, 2, 0, 2, 3}) v.push_back(Vertex{corners[i], color, {}});
  display_.DrawTriangles(nullptr, v);
}

Renderer::Renderer() : serial_(++g_serial) { Renderers().push_back(this); }
// A material of its own is cloned, so changing the copy's leaves the original's alone; a shared
// one stays shared. The new serial puts the copy after the original where all else is equal.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      visible_(other.visible_),
      sharedMaterial_(other.ownMaterial_ && other.sharedMaterial_ ? std::make_shared<Material>(*other.sharedMaterial_)
                                                                  : other.sharedMaterial_),
      ownMaterial_(other.ownMaterial_),
      serial_(++g_serial) {
  Renderers().push_back(this);
}
Renderer::~Renderer() { std::erase(Renderers(), this); }
const std::vector<Renderer*>& Renderer::All() { return Renderers(); }

// The first call gives this renderer a private clone, so changes stay with it. Calling this just
// to read also cuts the link to the shared material; Render looks through sharedMaterial()
// instead.
const std::shared_ptr<Material>& Renderer::material() {
  if (!ownMaterial_) {
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return sharedMaterial_;
}

// A negative component in size_ means no size is set, and the sprite's own applies.
Vector2 SpriteRenderer::size() const {
  if (size_.x >= 0 && size_.y >= 0) return size_;
  return sprite_ ? sprite_->Size() : Vector2{};
}

void SpriteRenderer::Render(const RenderContext& context) {
  if (!sprite_) return;
  // The animators above draw the sprite moved, tinted or swapped, never changing what is stored.
  AnimatedLook look = AnimatedLooks::Of(gameObject());
  const Sprite& drawn = look.sprite ? *look.sprite : *sprite_;
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  Vector2 drawScale(scale.x, scale.y);
  // A set size wins over the drawn sprite's natural one: 3 wide over a sprite 1.5 wide doubles the
  // scale. Measuring the drawn sprite, not the stored one, keeps the size when an animator swaps
  // frames.
  if (size_.x >= 0 && size_.y >= 0) {
    Vector2 own = drawn.Size();
    if (own.x > 0) drawScale.x *= size_.x / own.x;
    if (own.y > 0) drawScale.y *= size_.y / own.y;
  }
  Vector3 position = t.position();
  float rotation = t.eulerAngles().z;
  look.ApplyPlacement(position, rotation, drawScale);
  Color color = color_ * look.tint;
  context.DrawSprite(drawn, position, rotation, drawScale, color, flipX_, flipY_);
  // A cross-fading material draws its sub texture over the sprite by the blend amount.
  const Material* m = sharedMaterial().get();
  if (m && m->shader() && m->shader()->blendsTextures()) {
    float blend = Mathf::Clamp01(m->GetFloat("_TexLerp"));
    auto sub = m->GetTexture("_SubTex");
    if (sub && blend > 0 && sub->Width() > 0) {
      Sprite over = drawn;
      over.texture = sub;
      over.rect = Rect{0, 0, static_cast<float>(sub->Width()), static_cast<float>(sub->Height())};
      Vector2 own = drawn.Size();
      // The sub texture is made to cover the sprite whatever its own shape. Over a sprite of 2 by
      // 2 units, a texture of 256 by 128 pixels gets 128 pixels per unit, hence 2 wide and 1 high,
      // and the y scale is then doubled.
      over.pixelsPerUnit = own.x > 0 ? over.rect.width / own.x : drawn.pixelsPerUnit;
      Vector2 subScale = drawScale;
      if (own.y > 0 && over.pixelsPerUnit > 0) subScale.y *= own.y / (over.rect.height / over.pixelsPerUnit);
      Color c = color;
      c.a *= blend;
      context.DrawSprite(over, position, rotation, subScale, c, flipX_, flipY_);
    }
  }
}

namespace Gui {
int AddPass(const Component* owner, std::function<void()> pass) {
  int id = g_nextPass++;
  GuiPasses().push_back(GuiPass{id, owner, owner ? owner->LifeToken() : nullptr, std::move(pass)});
  return id;
}
void RemovePass(int id) {
  std::erase_if(GuiPasses(), [id](const GuiPass& p) { return p.id == id; });
}
void DrawTexture(const Rect& screenRect, const Texture& texture, Color tint) {
  GuiDraw draw{g_guiOwnerLife, screenRect, &texture, tint};
  // Recorded whether or not it is drawn now. Only the texture's address is kept, so the texture
  // must last as long as the owner or, without one, as long as the frame can be replayed.
  g_guiDraws.push_back(draw);
  if (Display* d = Display::Current(); d && g_guiDrawing) DrawRecorded(*d, draw);
}
void FillRect(const Rect& screenRect, Color color) {
  GuiDraw draw{g_guiOwnerLife, screenRect, nullptr, color};
  g_guiDraws.push_back(draw);
  if (Display* d = Display::Current(); d && g_guiDrawing) DrawRecorded(*d, draw);
}
}  // namespace Gui

namespace RenderSystem {

void RenderFrame() {
  Display* display = Display::Current();
  if (!display) {
    OverlayPasses(nullptr, false);  // nothing to draw on, but the passes keep their time
    return;
  }
  g_stats = Stats{};
  AnimatedLooks::BeginFrame();
  // Ends the animated looks on every way out of the function, an exception from a renderer
  // included.
  struct LooksEnd {
    ~LooksEnd() { AnimatedLooks::EndFrame(); }
  } looksEnd;
  display->SetClip(nullptr);
  auto cameras = Camera::allCameras();
  // A first camera clearing the whole screen makes the screen's own clear needless.
  bool covered = !cameras.empty() && cameras.front()->clearFlags() == CameraClearFlags::SolidColor &&
                 cameras.front()->rect() == Rect{0, 0, 1, 1};
  if (!covered) display->Clear(g_clearColor);

  // World: each camera draws the visible renderers of its layers, in sorting order.
  std::vector<Renderer*> visible;
  for (Renderer* r : Renderers())
    if (r->IsAlive() && r->isVisible() && r->isActiveAndEnabled() && !DrawnByOverlayCanvas(r->gameObject()))
      visible.push_back(r);
  struct Key {
    int layer, order;
    float z;
    std::uint64_t serial;
    Renderer* renderer;
  };
  std::vector<Key> keys;
  keys.reserve(visible.size());
  for (Renderer* r : visible)
    keys.push_back(Key{SortingLayer::Order(r->sortingLayerName()), r->sortingOrder(), r->transform().position().z,
                       RenderOrder::Serial(*r), r});
  // Larger z is drawn first, so smaller z lies on top. Serials differ between renderers, which
  // leaves no ties for std::sort to order differently from frame to frame.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
  for (Camera* camera : cameras) {
    CameraView view = camera->View();
    Rect px = view.PixelRect();
    // The view's rectangle counts y from the bottom, the clip from the top: the lower half of a
    // screen 1080 high (y 0, height 540) becomes y 540.
    Rect clip{px.x, static_cast<float>(view.screenHeight) - px.y - px.height, px.width, px.height};
    display->SetClip(&clip);
    if (camera->clearFlags() == CameraClearFlags::SolidColor) {
      Color background = camera->backgroundColor();
      background.a = 1;  // the screen itself is opaque
      display->ClearRect(clip, background);
    }
    RenderContext context(*display, view);
    for (const Key& k : keys) {
      if (!(camera->cullingMask() & (1 << k.renderer->gameObject().layer()))) continue;
      if (!k.renderer->IsAlive()) continue;
      k.renderer->Render(context);
      // Counted per camera, so a renderer drawn by two cameras counts twice.
      ++g_stats.renderers;
    }
    display->SetClip(nullptr);
  }

  g_stats.graphics = RenderCanvases(*display);

  OverlayPasses(display, true);
  display->SetClip(nullptr);
  if (g_present) display->Present();
}

void SetPresentEnabled(bool present) { g_present = present; }
void SetClearColor(Color color) { g_clearColor = color; }
Stats LastFrameStats() { return g_stats; }
void SetStageEnabled(bool enabled) { g_stageEnabled = enabled; }
void Install() {
  // A number left from before could equal one of the new clock's frames, and that frame's passes
  // would be taken as already run.
  g_guiFrame = -1;  // the frame clock starts again with a fresh engine
  g_guiDraws.clear();
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Render, [] {
    // Undrawn frames still lay the canvases out, as drawing them does, and run the overlay passes (they keep
    // time, as a fade does), without drawing.
    if (g_stageEnabled && Display::Current()) {
      RenderFrame();
    } else {
      Canvas::ForceUpdateCanvases();
      OverlayPasses(Display::Current(), false);
    }
  });
}

}  // namespace RenderSystem

}  // namespace qv::platform
