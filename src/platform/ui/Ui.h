#pragma once
// The retained-mode UI kit: canvases (reference resolution and scaling), rect transforms (anchors, pivot,
// size, anchored position), canvas groups, rectangular masks, and the graphics drawn on them. Widgets are
// in files of their own (UiImage.h, UiText.h, UiButton.h, UiToggle.h, UiSlider.h, UiScrollRect.h) and
// pointer events in UiEventSystem.h.
//
// Layout units: a canvas's units are reference pixels; the canvas scales them to the screen. Within a
// canvas each element's transform (local position, rotation, scale) places it in its parent; its rect
// transform keeps the local position at its anchors' reference point plus the anchored position, also
// when the parent's size changes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderMaterial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

struct AnimatedLook;
class Canvas;
class Graphic;
class RectTransform;

// A list of listeners, as the UI toolkit's events: AddListener gives an id for RemoveListener.
template <class... Args>
class UiEvent {
 public:
  int AddListener(std::function<void(Args...)> listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Listeners added or removed by a listener take effect from the next Invoke.
  void Invoke(Args... args) const {
    if (listeners_.size() == 1) {  // the usual single listener, copied on its own
      auto listener = listeners_.front().second;
      if (listener) listener(args...);
      return;
    }
    auto copy = listeners_;
    for (auto& [id, listener] : copy)
      if (listener) listener(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int nextId_ = 1;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// Placement is kept per element: an element is placed again (by the frame's layout pass, or when it is read) only
// after its own anchors, pivot or position, its parent or its parent's rectangle changed, or its transform moved;
// a rectangle changes what is placed in it, and through stretched children what is placed in those.
class RectTransform : public Component, public NodeLayout {
 public:
  RectTransform();
  RectTransform(const RectTransform& other);
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // The size on one axis, keeping the anchors: sizeDelta adjusts.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Distances of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners (bottom-left, top-left, top-right, bottom-right) in world space of the transforms.
  void GetWorldCorners(Vector3 corners[4]) const;
  // Corners in screen pixels (origin bottom-left), same order; false when not under an active canvas.
  bool GetScreenCorners(Vector2 corners[4]) const;

  // Brings the local position in line with the anchors after the parent's size changed (the frame's layout
  // pass calls it; reading anchoredPosition does it too).
  void Sync() const;
  // The local position Sync would give the transform, without moving it (for queries such as the pointer's).
  Vector3 SyncedLocalPosition() const;

  // What the pointer's walk keeps of the subtree at this element (Ui.cpp), as of the node's subtree serial: whether
  // anything in it can take a hit or change which graphics below count (a graphic that takes hits, a canvas
  // group, a mask), and how many graphics its active part holds. A copy works it out again.
  struct PointerTargets {
    bool open = true;
    int graphics = 0;
  };
  struct KeptPointerTargets {
    PointerTargets targets;
    std::uint64_t serial = 0;
    bool known = false;
    KeptPointerTargets() = default;
    KeptPointerTargets(const KeptPointerTargets&) {}
    KeptPointerTargets& operator=(const KeptPointerTargets&) {
      known = false;
      return *this;
    }
  };
  KeptPointerTargets& keptPointerTargets() const { return keptTargets_; }

  // Lays the element out: anchors, pivot, size and position in one call (scene builders).
  RectTransform& Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                       Vector2 pivot = {0.5f, 0.5f});
  // Fills the parent (stretched on both axes, no margins).
  RectTransform& Stretch();

  // The layout pass starts here: the elements made since the last pass take their nodes (from then on a move of
  // the node marks it for the pass) and are marked to be placed.
  static void TakeInNewElements();

 private:
  void ParentChanged() override;
  void Detached() override;
  // The anchors, pivot or parent changed: the element is placed again, and so is what its rectangle places.
  void Invalidate();
  // The rectangle changed: what is placed in it is placed again (and what a stretched child places, in turn).
  void Reshaped();
  Vector2 AnchorReference() const;
  RectTransform* ParentRect() const;
  struct Placement {
    Vector2 anchored;
    Vector3 local;
  };
  // Where Sync puts the element: a move through the transform sets the anchored position, else the anchors do.
  Placement Resolve() const;
  // The rectangle and the parent's element, kept until the element's size, anchors, pivot or parent or the
  // parent's rectangle change, or an element is made (it may stand above laid-out children). A copy works them
  // out again under its own parent.
  struct KeptRect {
    Rect rect;
    RectTransform* parent = nullptr;
    std::uint64_t elements = 0;
    bool known = false;
    KeptRect() = default;
    KeptRect(const KeptRect&) {}
    KeptRect& operator=(const KeptRect&) {
      known = false;
      return *this;
    }
  };
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable KeptRect kept_;
  mutable KeptPointerTargets keptTargets_;
  const KeptRect& Kept() const;
  mutable Vector2 anchoredPosition_;
  mutable Vector3 lastLocal_;
  mutable bool synced_ = false;
  // The last Sync's placement still stands (a move through the transform aside), for the elements made by then.
  mutable bool placed_ = false;
  mutable std::uint64_t placedElements_ = 0;
  bool waitsToBeTakenIn_ = true;
  bool InPlace() const;
  // SyncedLocalPosition when the element is not in place: the placement worked out.
  Vector3 ResolvedLocalPosition() const;
};

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class Canvas : public Component {
 public:
  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;
  void Awake() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // With a camera (ScreenSpaceCamera) the canvas stands this far in front of it, sized to its view, so the
  // camera's WorldToScreenPoint of an element's position is where the element is drawn.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }

  // Scaling: with ScaleWithScreenSize the reference resolution is fitted to the screen by a blend of
  // width (0) and height (1) matching; with ConstantPixelSize the scale factor is used as set.
  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }
  void SetScaleFactor(float factor) { constantScale_ = factor > 0 ? factor : 1; }
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in its own units.
  Vector2 size() const;

  // Canvas units (origin at the screen centre) to screen pixels (origin bottom-left) and back.
  Vector2 CanvasToScreen(Vector2 local) const;
  Vector2 ScreenToCanvas(Vector2 screen) const;
  RectTransform& rectTransform() const;

  // Sizes the canvas to the screen and lays its elements out.
  void UpdateLayout();

  // Root canvases of active objects, back to front.
  static std::vector<Canvas*> ActiveRootCanvases();
  static void ActiveRootCanvases(std::vector<Canvas*>& out);  // the same into a kept list
  // Lays every canvas out now (the frame's layout pass, and before reading positions in code).
  static void ForceUpdateCanvases();

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  int sortingOrder_ = 0;
  float planeDistance_ = 100;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{640, 1136};
  float match_ = 0.5f;
  float constantScale_ = 1;
  std::uint64_t serial_ = 0;
  // The scale factor last worked out and what it was worked out from (the screen's size and the scaling settings):
  // the layout pass asks for it every frame, and it only changes with those.
  struct KeptScale {
    int width = 0, height = 0;
    Vector2 reference;
    float match = 0;
    float factor = 1;
    bool known = false;
  };
  mutable KeptScale keptScale_;
  // The camera's turn last given to the canvas's node and the rotation that made, so that a camera that did not
  // turn leaves the node's rotation as it stands.
  struct KeptTurn {
    float degrees = 0;
    Quaternion rotation;
    bool known = false;
  };
  KeptTurn keptTurn_;
  void FaceCamera(float degrees);
};

// Fades and gates a subtree: its alpha multiplies the graphics below, interactable gates the controls,
// blocksRaycasts lets pointer hits through when false.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  // A switch turned counts as a change of the subtree (what the controls below kept of the groups above goes).
  void SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    MarkSubtreeChanged();
  }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ == ignore) return;
    ignoreParentGroups_ = ignore;
    MarkSubtreeChanged();
  }

 private:
  float alpha_ = 1;
  bool interactable_ = true, blocksRaycasts_ = true, ignoreParentGroups_ = false;
};

// Clips the elements below to this element's rectangle (drawing and pointer hits).
class RectMask2D : public Component {};

// What a graphic draws with during the canvas pass.
struct UiDrawContext {
  Display& display;
  const Canvas& canvas;
  float alpha = 1;                     // canvas groups above
  const Rect* clip = nullptr;          // output pixels, top-left origin
  float scale = 1;                     // screen pixels per canvas unit
  const AnimatedLook* look = nullptr;  // the animators above the element (AnimatedLook.h)

  // Draws part of a texture over a rectangle of the element's local space (null texture: a solid fill).
  void DrawQuad(const RectTransform& rt, const Rect& local, const Texture* texture, const Rect& source, Color color,
                bool flipX = false, bool flipY = false) const;
  // Triangles given in the element's local space with texture coordinates.
  void DrawTriangles(const RectTransform& rt, const Texture* texture, const std::vector<Vertex>& localVertices) const;
  Vector2 ToPixels(const RectTransform& rt, Vector2 local) const;
};

// Base of everything drawn on a canvas.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target);
  // The material the graphic draws with (none: the plain UI shader).
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The toolkit's own tint over the colour (button transitions, toggle marks), faded over real time.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color tintColor() const;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether a screen point is inside the graphic (its rectangle, masks not counted).
  virtual bool ContainsScreenPoint(Vector2 screen) const;

  virtual void Draw(const UiDrawContext& context) = 0;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
  Color fadeFrom_ = Color::White(), fadeTo_ = Color::White();
  float fadeStart_ = 0, fadeDuration_ = 0;
  bool fadeRealtime_ = true;
  float alphaFrom_ = 1, alphaTo_ = 1, alphaStart_ = 0, alphaDuration_ = 0;
  bool alphaRealtime_ = true;
};

// One graphic under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int depth = 0;  // drawing order within the frame's canvases; higher is nearer
  Vector2 screenPosition;
  const std::string& name() const;
};

// The graphics under a screen point, nearest first. Honours canvas groups' blocksRaycasts, masks and the
// graphics' raycastTarget flags. A pure query: it reads the layout as the frame's layout pass would place it
// and moves nothing.
std::vector<RaycastResult> RaycastUi(Vector2 screen);
void RaycastUi(Vector2 screen, std::vector<RaycastResult>& hits);  // the same into a kept list
// Whether any UI graphic is under the screen point.
bool IsScreenPointOverUi(Vector2 screen);

namespace detail {
// The pointer's walk through every node, keeping nothing between calls: what RaycastUi always agrees with.
void RaycastUiEveryNode(Vector2 screen, std::vector<RaycastResult>& hits);
}  // namespace detail

namespace RectTransformUtility {
// Screen point into a rect transform's local space; false when it has no active canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera = nullptr);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
}  // namespace RectTransformUtility

// Whether the canvas groups above an object allow interaction.
bool GroupsAllowInteraction(const GameObject& object);

// The canvas pass of the render stage: draws every root canvas back to front; returns the graphics drawn. A
// renderer (a sprite, say a figure copied from a world template) under a screen-overlay canvas is drawn there too,
// in the tree's order, over what the canvas drew before it: the world's cameras do not see an overlay canvas's
// space, so they leave it out (DrawnByOverlayCanvas).
int RenderCanvases(Display& display);
bool DrawnByOverlayCanvas(const GameObject& object);

}  // namespace qv::platform
