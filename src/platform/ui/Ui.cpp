#include "platform/ui/Ui.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "platform/render/AnimatedLook.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TreeStamp.h"

namespace qv::platform {

namespace {

// The pointer's walk through a root canvas's tree laid flat, kept while the tree's make-up stands (the canvas node's
// subtree serial): the active nodes of the parts that can take a hit or change which graphics below count, in the
// tree's order, each with its components for the pointer, and between them the closed parts, which only count their
// graphics for the depth. Where things stand, the groups' settings and whether a graphic takes hits are read at each
// walk.
struct PointerStep {
  const Transform* transform = nullptr;
  RectTransform* rect = nullptr;  // null on a node without one, and on a closed part
  RectMask2D* mask = nullptr;
  int up = -1;       // the step of the node above, -1 at the canvas
  int end = 0;       // one past the last step below this one
  int graphics = 0;  // the node's graphics; of a closed part, all those of its active nodes
  int firstGraphic = 0, firstGroup = 0, groups = 0;  // into the lists of the steps
  bool open = false;
  std::uint64_t object = 0, serial = 0;  // an open step's object and its node's subtree serial when laid flat
};
// What a walk through the steps read at an open step that decides where the pointer falls: the node's placed
// position, turn and scale and its rectangle.
struct ReadStep {
  int step = 0;
  Vector3 position, scale;
  Quaternion rotation;
  Rect rect;
};
// The last walk at one screen point, with what it read and found. The steps' make-up (the serial) and the screen's
// and canvas's scale being the same, a walk that reads the same at each open step it goes through goes the same way
// and finds the same graphics, so they are given again without the walk. The groups' blocksRaycasts switch moves
// no serial, so its values are read and compared too.
struct KeptCast {
  bool known = false;
  std::uint64_t serial = 0;
  Vector2 screen;
  float scale = 1;
  int width = 0, height = 0;
  int depth = 0;  // the graphics the walk counted
  std::vector<ReadStep> read;
  std::vector<char> blocks;         // the read steps' groups' blocksRaycasts, in order
  std::vector<RaycastResult> hits;  // depths counted from the walk's start
};
struct PointerSteps {
  const Canvas* canvas = nullptr;
  std::vector<PointerStep> steps;
  std::vector<Graphic*> graphics;
  std::vector<CanvasGroup*> groups;
  std::uint64_t serial = 0;
  bool known = false;
  std::array<KeptCast, 2> casts;  // the walk asking for every hit, and the one stopping at the first
  // The lists as they were before the tree changed: the parts of it that stand are copied from them.
  std::vector<PointerStep> oldSteps;
  std::vector<Graphic*> oldGraphics;
  std::vector<CanvasGroup*> oldGroups;
};
struct CanvasList {
  std::vector<Canvas*> canvases;
  std::vector<Canvas*> roots, laidOut;      // kept for the pointer's queries and the layout pass
  std::vector<RectTransform*> newElements;  // made since the last layout pass
  std::vector<RaycastResult> anyHit;
  std::vector<PointerSteps> pointerSteps;  // of the root canvases walked so far; a canvas takes its own when it goes
};
std::vector<Canvas*>& Canvases() { return Engine::Current().Get<CanvasList>().canvases; }
std::uint64_t g_canvasSerial = 0;

Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The output-pixel (top-left origin) bounding box of four screen corners.
Rect PixelBounds(const Vector2 (&c)[4]) {
  float h = static_cast<float>(Screen::Height());
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return Rect{x0, h - y1, x1 - x0, y1 - y0};
}

// The output-pixel bounding box of an element.
std::optional<Rect> PixelBounds(const RectTransform& rt) {
  Vector2 c[4];
  if (!rt.GetScreenCorners(c)) return std::nullopt;
  return PixelBounds(c);
}

bool Enabled(const Component* c) { return c && c->IsAlive() && c->enabled(); }

// Positions as the layout pass places them, read without moving anything: a node's local position is its rect's
// placement by the anchors (else the transform's own).
Vector3 LaidOutLocalPosition(const Transform& t) {
  const auto* rt = t.gameObject().GetComponent<RectTransform>();
  return rt ? rt->SyncedLocalPosition() : t.localPosition();
}
void LaidOutTransformPoints(const Transform& from, Vector3* points, int count) {
  for (const Transform* t = &from; t; t = t->parent()) {
    const Vector3 position = LaidOutLocalPosition(*t);
    for (int i = 0; i < count; ++i) points[i] = t->ParentPoint(points[i], position);
  }
}
Vector3 LaidOutInverseTransformPoint(const Transform& t, Vector3 world) {
  const Vector3 parentPoint = t.parent() ? LaidOutInverseTransformPoint(*t.parent(), world) : world;
  return t.InverseParentPoint(parentPoint, LaidOutLocalPosition(t));
}

}  // namespace

// ---- RectTransform ----

namespace {
// Counts the elements made: a new element may stand above children that were laid out without it.
std::uint64_t g_elementSerial = 1;

std::vector<RectTransform*>& NewElements() { return Engine::Current().Get<CanvasList>().newElements; }

// The element laying a node out (rect transforms are the only node layouts), or, before the layout pass took it in,
// the node's first element.
RectTransform* ElementOf(const Transform& t) {
  if (NodeLayout* layout = t.layout()) return static_cast<RectTransform*>(layout);
  return t.gameObject().GetComponent<RectTransform>();
}

// Whether the element's rectangle follows its parent's size.
bool Stretched(const RectTransform& rt) {
  return rt.anchorMin().x != rt.anchorMax().x || rt.anchorMin().y != rt.anchorMax().y;
}
}  // namespace

RectTransform* RectTransform::ParentRect() const { return Kept().parent; }

RectTransform::RectTransform() {
  ++g_elementSerial;
  NewElements().push_back(this);
}
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      lastLocal_(other.lastLocal_),
      synced_(other.synced_) {
  ++g_elementSerial;
  NewElements().push_back(this);
}
RectTransform::~RectTransform() {
  if (waitsToBeTakenIn_) std::erase(NewElements(), this);
}

void RectTransform::TakeInNewElements() {
  std::vector<RectTransform*>& elements = NewElements();
  for (RectTransform* rt : elements) {
    rt->waitsToBeTakenIn_ = false;
    if (!rt->IsAlive()) continue;
    Transform& node = rt->transform();
    if (!node.layout()) node.SetLayout(rt);
    node.MarkLayoutPending();
    rt->Reshaped();  // children laid out before it stand in its rectangle now
  }
  elements.clear();
}

void RectTransform::Reshaped() {
  kept_.known = false;
  for (Transform* child : transform().children()) {
    RectTransform* element = ElementOf(*child);
    if (!element) continue;
    if (Stretched(*element)) {
      element->Invalidate();
    } else {
      element->placed_ = false;
      child->MarkLayoutPending();
    }
  }
}

void RectTransform::Invalidate() {
  placed_ = false;
  transform().MarkLayoutPending();
  Reshaped();
}

void RectTransform::ParentChanged() { Invalidate(); }

void RectTransform::Detached() {
  ++g_elementSerial;  // the rectangles kept below name it as their parent
  Transform& node = transform();
  if (node.layout() == this) node.SetLayout(gameObject().GetComponent<RectTransform>());
  for (Transform* child : node.children())
    if (RectTransform* element = ElementOf(*child)) element->Invalidate();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
  sizeDelta_ = v;
  Reshaped();
}

const RectTransform::KeptRect& RectTransform::Kept() const {
  if (kept_.known && kept_.elements == g_elementSerial && (!kept_.parent || kept_.parent->IsAlive())) return kept_;
  Transform* up = transform().parent();
  RectTransform* parent = up ? ElementOf(*up) : nullptr;
  Vector2 size = sizeDelta_;
  if (parent) {
    Rect p = parent->rect();
    size.x += p.width * (anchorMax_.x - anchorMin_.x);
    size.y += p.height * (anchorMax_.y - anchorMin_.y);
  }
  kept_.rect = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  kept_.parent = parent;
  kept_.elements = g_elementSerial;
  kept_.known = true;
  return kept_;
}

Rect RectTransform::rect() const { return Kept().rect; }

Vector2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  if (!parent) return Vector2{};
  Rect p = parent->rect();
  return Vector2(p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                 p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y));
}

RectTransform::Placement RectTransform::Resolve() const {
  Vector3 local = transform().localPosition();
  Vector2 ref = AnchorReference();
  Vector2 anchored = anchoredPosition_;
  if (!synced_ || local.x != lastLocal_.x || local.y != lastLocal_.y)
    anchored = Vector2(local.x, local.y) - ref;  // moved through the transform
  return Placement{anchored, Vector3(ref.x + anchored.x, ref.y + anchored.y, local.z)};
}

bool RectTransform::InPlace() const {
  const Vector3 local = transform().localPosition();
  return synced_ && placed_ && placedElements_ == g_elementSerial && local.x == lastLocal_.x && local.y == lastLocal_.y;
}

Vector3 RectTransform::SyncedLocalPosition() const {
  if (InPlace()) return transform().localPosition();
  return ResolvedLocalPosition();
}

Vector3 RectTransform::ResolvedLocalPosition() const {
  const Vector3 local = transform().localPosition();
  const Placement placement = Resolve();
  // Placed, not moved since, and the elements made since leave it where it is: the placement stands for them too,
  // as a Sync would record (it would move nothing), so the next query is answered without working it out again.
  if (synced_ && placed_ && local.x == lastLocal_.x && local.y == lastLocal_.y && placement.local.x == local.x &&
      placement.local.y == local.y)
    placedElements_ = g_elementSerial;
  return placement.local;
}

void RectTransform::Sync() const {
  if (InPlace()) return;
  const Placement placement = Resolve();
  anchoredPosition_ = placement.anchored;
  Vector3 local = transform().localPosition();
  if (placement.local.x != local.x || placement.local.y != local.y) transform().SetLocalPosition(placement.local);
  lastLocal_ = placement.local;
  synced_ = true;
  placed_ = true;
  placedElements_ = g_elementSerial;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  anchoredPosition_ = v;
  placed_ = false;
  Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Sync();
  anchorMin_ = v;
  Invalidate();
  Sync();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  anchorMax_ = v;
  Invalidate();
  Sync();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
  Sync();
}
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Invalidate();
  Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  float parentSize = 0;
  if (RectTransform* parent = ParentRect()) parentSize = i == 0 ? parent->rect().width : parent->rect().height;
  float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  float& delta = i == 0 ? sizeDelta_.x : sizeDelta_.y;
  const float next = size - parentSize * span;
  // A gauge sets its size every frame: only a size that differs invalidates the rectangles kept everywhere.
  if (next != delta) {
    delta = next;
    Reshaped();
  }
  Sync();
}

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return Vector2(a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y);
}
Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return Vector2(a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y));
}
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 max = offsetMax();
  sizeDelta_ = max - v;
  Reshaped();
  SetAnchoredPosition(Vector2(v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y));
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 min = offsetMin();
  sizeDelta_ = v - min;
  Reshaped();
  SetAnchoredPosition(Vector2(min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y));
}

RectTransform& RectTransform::Place(Vector2 min, Vector2 max, Vector2 position, Vector2 size, Vector2 pivot) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  pivot_ = pivot;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Invalidate();
  Sync();
  return *this;
}

RectTransform& RectTransform::Stretch() { return Place({0, 0}, {1, 1}, {0, 0}, {0, 0}); }

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = Vector3(r.x, r.y, 0);
  corners[1] = Vector3(r.x, r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.y, 0);
  LaidOutTransformPoints(transform(), corners, 4);
}

bool RectTransform::GetScreenCorners(Vector2 corners[4]) const {
  Canvas* canvas = RootCanvasOf(gameObject());
  if (!canvas) return false;
  Vector3 world[4];
  GetWorldCorners(world);
  for (int i = 0; i < 4; ++i) {
    Vector3 local = LaidOutInverseTransformPoint(canvas->transform(), world[i]);
    corners[i] = canvas->CanvasToScreen(Vector2(local.x, local.y));
  }
  return true;
}

// ---- Canvas ----

Canvas::Canvas() : serial_(++g_canvasSerial) { Canvases().push_back(this); }
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      sortingOrder_(other.sortingOrder_),
      planeDistance_(other.planeDistance_),
      scaleMode_(other.scaleMode_),
      referenceResolution_(other.referenceResolution_),
      match_(other.match_),
      constantScale_(other.constantScale_),
      serial_(++g_canvasSerial) {
  Canvases().push_back(this);
}
Canvas::~Canvas() {
  CanvasList& list = Engine::Current().Get<CanvasList>();
  std::erase(list.canvases, this);
  std::erase_if(list.pointerSteps, [this](const PointerSteps& kept) { return kept.canvas == this; });
}

void Canvas::Awake() { UpdateLayout(); }

RectTransform& Canvas::rectTransform() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

float Canvas::scaleFactor() const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  const int width = Screen::Width(), height = Screen::Height();
  KeptScale& kept = keptScale_;
  if (kept.known && kept.width == width && kept.height == height && kept.reference == referenceResolution_ &&
      kept.match == match_)
    return kept.factor;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  float factor = 1;
  if (w > 0 && h > 0 && referenceResolution_.x > 0 && referenceResolution_.y > 0) {
    float logW = std::log2(w / referenceResolution_.x), logH = std::log2(h / referenceResolution_.y);
    factor = std::exp2(Mathf::LerpUnclamped(logW, logH, match_));
  }
  kept = KeptScale{width, height, referenceResolution_, match_, factor, true};
  return factor;
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return Vector2(static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s);
}

Vector2 Canvas::CanvasToScreen(Vector2 local) const {
  float s = scaleFactor();
  return Vector2(static_cast<float>(Screen::Width()) / 2 + local.x * s,
                 static_cast<float>(Screen::Height()) / 2 + local.y * s);
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  float s = scaleFactor();
  return Vector2((screen.x - static_cast<float>(Screen::Width()) / 2) / s,
                 (screen.y - static_cast<float>(Screen::Height()) / 2) / s);
}

void Canvas::UpdateLayout() {
  RectTransform& rt = rectTransform();
  // The screen and the scale read once for the whole fit: nothing below changes them.
  const float scale = scaleFactor();
  const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  const Vector2 s(width / scale, height / scale);
  if (rt.anchorMin() != Vector2(0.5f, 0.5f) || rt.anchorMax() != Vector2(0.5f, 0.5f))
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(s);
  Camera* camera = worldCamera_.Get();
  if (renderMode_ == RenderMode::ScreenSpaceCamera && camera && !transform().parent()) {
    CameraView view = camera->View();
    Rect px = view.PixelRect();
    if (px.height > 0) {
      float worldPerCanvasUnit = scale * 2 * view.orthographicSize / px.height;
      // Centred on the screen's middle, which is the view's centre for a full-screen camera.
      Vector3 centre = view.ScreenToWorldPoint(Vector3(width / 2, height / 2, planeDistance_));
      // The node is a root, so its position is its local one; a camera that did not move leaves it unmoved (and
      // unmarked for the layout pass, which then goes down only where an element changed).
      if (std::bit_cast<std::array<std::uint32_t, 3>>(transform().localPosition()) !=
          std::bit_cast<std::array<std::uint32_t, 3>>(centre))
        transform().SetPosition(centre);
      FaceCamera(view.rotationZ);
      transform().SetLocalScale(Vector3(worldPerCanvasUnit, worldPerCanvasUnit, worldPerCanvasUnit));
    }
  }
}

void Canvas::FaceCamera(float degrees) {
  Transform& node = transform();
  const Vector3 euler(0, 0, degrees);
  using Bits3 = std::array<std::uint32_t, 3>;
  using Bits4 = std::array<std::uint32_t, 4>;
  // The rotation worked out from these angles last time still stands on the node: setting them again would give
  // the same rotation.
  if (keptTurn_.known && std::bit_cast<Bits3>(node.localEulerAngles()) == std::bit_cast<Bits3>(euler) &&
      std::bit_cast<Bits4>(node.localRotation()) == std::bit_cast<Bits4>(keptTurn_.rotation) &&
      std::bit_cast<std::uint32_t>(keptTurn_.degrees) == std::bit_cast<std::uint32_t>(degrees))
    return;
  node.SetLocalEulerAngles(euler);
  keptTurn_ = KeptTurn{degrees, node.localRotation(), true};
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> out;
  ActiveRootCanvases(out);
  return out;
}

void Canvas::ActiveRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Canvases()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (RootCanvasOf(c->gameObject()) != c) continue;
    out.push_back(c);
  }
  // A handful of canvases: an insertion sort, which needs no buffer.
  auto before = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->serial_ < b->serial_;
  };
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

namespace {
// Places the elements where the marks lead from the node; an inactive node keeps its mark until it is shown.
// The caller has checked the node's mark; most children of a marked node carry none, so the loop skips those
// without a call.
void LayOutMarked(Transform& t) {
  if (!t.gameObject().activeSelf()) return;
  if (RectTransform* rt = ElementOf(t)) rt->Sync();
  for (Transform* child : t.children())
    if (child->layoutPending()) LayOutMarked(*child);
  t.SetLayoutPending(false);
}
}  // namespace

void Canvas::ForceUpdateCanvases() {
  std::vector<Canvas*>& roots = Engine::Current().Get<CanvasList>().laidOut;
  ActiveRootCanvases(roots);
  for (Canvas* c : roots) {
    c->UpdateLayout();
    RectTransform::TakeInNewElements();
    if (c->transform().layoutPending()) LayOutMarked(c->transform());
  }
}

// ---- Graphic ----

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::SetRaycastTarget(bool target) {
  if (raycastTarget_ == target) return;
  raycastTarget_ = target;
  MarkSubtreeChanged();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color now = tintColor();
  fadeFrom_ = Color(now.r, now.g, now.b, 1);
  fadeTo_ = Color(target.r, target.g, target.b, 1);
  fadeRealtime_ = ignoreTimeScale;
  fadeStart_ = ignoreTimeScale ? Time::unscaledTime() : Time::time();
  fadeDuration_ = std::max(0.0f, duration);
  if (useAlpha) CrossFadeAlpha(target.a, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  alphaFrom_ = tintColor().a;
  alphaTo_ = alpha;
  alphaRealtime_ = ignoreTimeScale;
  alphaStart_ = ignoreTimeScale ? Time::unscaledTime() : Time::time();
  alphaDuration_ = std::max(0.0f, duration);
}

Color Graphic::tintColor() const {
  auto progress = [](float start, float duration, bool realtime) {
    if (duration <= 0) return 1.0f;
    float now = realtime ? Time::unscaledTime() : Time::time();
    return Mathf::Clamp01((now - start) / duration);
  };
  Color c = Color::Lerp(fadeFrom_, fadeTo_, progress(fadeStart_, fadeDuration_, fadeRealtime_));
  c.a = Mathf::Lerp(alphaFrom_, alphaTo_, progress(alphaStart_, alphaDuration_, alphaRealtime_));
  return c;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, nullptr, local)) return false;
  Rect r = rt->rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

// ---- drawing ----

Vector2 UiDrawContext::ToPixels(const RectTransform& rt, Vector2 local) const {
  Vector3 world = rt.transform().TransformPoint(Vector3(local.x, local.y, 0));
  if (look) world = look->Apply(world);
  Vector3 inCanvas = canvas.transform().InverseTransformPoint(world);
  Vector2 screen = canvas.CanvasToScreen(Vector2(inCanvas.x, inCanvas.y));
  return Vector2(screen.x, static_cast<float>(Screen::Height()) - screen.y);
}

void UiDrawContext::DrawQuad(const RectTransform& rt, const Rect& local, const Texture* texture, const Rect& source,
                             Color color, bool flipX, bool flipY) const {
  if (look) color = color * look->tint;
  color.a *= alpha;
  if (color.a <= 0 || local.width == 0 || local.height == 0) return;
  Vector2 bl = ToPixels(rt, Vector2(local.x, local.y));
  Vector2 br = ToPixels(rt, Vector2(local.xMax(), local.y));
  Vector2 tl = ToPixels(rt, Vector2(local.x, local.yMax()));
  Vector2 tr = ToPixels(rt, Vector2(local.xMax(), local.yMax()));
  Vector2 u = br - bl, v = tl - bl;
  bool axisAligned = std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f;
  if (axisAligned) {
    Rect dest{std::min(bl.x, br.x), std::min(bl.y, tl.y), std::fabs(u.x), std::fabs(v.y)};
    if (!texture) {
      display.FillRect(dest, color);
      return;
    }
    display.DrawTexture(*texture, source, dest, color, 0, {}, flipX != (u.x < 0), flipY != (v.y > 0));
    return;
  }
  float w = u.Magnitude(), h = v.Magnitude();
  if (!texture) {
    std::vector<Vertex> tris;
    for (Vector2 p : {bl, br, tr, bl, tr, tl}) tris.push_back(Vertex{p, color, {}});
    display.DrawTriangles(nullptr, tris);
    return;
  }
  Vector2 center = (bl + tr) * 0.5f;
  double angle = std::atan2(u.y, u.x) * Mathf::Rad2Deg;
  bool mirrored = (u.x * v.y - u.y * v.x) > 0;
  display.DrawTexture(*texture, source, Rect{center.x - w / 2, center.y - h / 2, w, h}, color, angle,
                      Vector2(w / 2, h / 2), flipX, flipY != mirrored);
}

void UiDrawContext::DrawTriangles(const RectTransform& rt, const Texture* texture,
                                  const std::vector<Vertex>& localVertices) const {
  std::vector<Vertex> out;
  out.reserve(localVertices.size());
  for (const Vertex& v : localVertices) {
    Color c = look ? v.color * look->tint : v.color;
    c.a *= alpha;
    out.push_back(Vertex{ToPixels(rt, v.position), c, v.uv});
  }
  display.DrawTriangles(texture, out);
}

namespace {

struct WalkState {
  float alpha = 1;
  AnimatedLook look;  // drawing only
  bool blocks = true;
  std::optional<Rect> clip;  // output pixels, top-left origin
};

template <class State>
void ApplyGroup(const CanvasGroup* g, State& state) {
  if (!Enabled(g)) return;
  if (g->ignoreParentGroups()) {
    state.alpha = g->alpha();
    state.blocks = g->blocksRaycasts();
  } else {
    state.alpha *= g->alpha();
    state.blocks = state.blocks && g->blocksRaycasts();
  }
}
template <class State>
void ApplyGroups(const GameObject& go, State& state) {
  go.ForEachComponent<CanvasGroup>([&state](CanvasGroup* g) { ApplyGroup(g, state); });
}

void ApplyMask(const RectMask2D* mask, const RectTransform* rt, WalkState& state) {
  if (Enabled(mask) && rt)
    if (auto bounds = PixelBounds(*rt)) state.clip = Intersect(state.clip, *bounds);
}
void ApplyMask(const GameObject& go, WalkState& state) {
  ApplyMask(go.GetComponent<RectMask2D>(), go.GetComponent<RectTransform>(), state);
}

// The view that puts an overlay canvas's space on the screen as the canvas draws it: its middle on the screen's,
// one canvas unit the canvas's scale in pixels.
CameraView OverlayView(const Canvas& canvas) {
  CameraView view;
  view.position = canvas.transform().position();
  view.screenWidth = Screen::Width();
  view.screenHeight = Screen::Height();
  const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
  view.orthographicSize = static_cast<float>(Screen::Height()) / (2 * scale);
  return view;
}

void DrawRenderers(GameObject& go, const Canvas& canvas, Display& display, int& drawn) {
  if (canvas.renderMode() != RenderMode::ScreenSpaceOverlay) return;
  std::optional<CameraView> view;  // worked out once, for the node's first renderer shown
  go.ForEachComponent<Renderer>([&](Renderer* r) {
    if (!Enabled(r) || !r->isVisible()) return;
    if (!view) view = OverlayView(canvas);
    r->Render(RenderContext(display, *view));
    ++drawn;
  });
}

void DrawTree(Transform& t, const Canvas& canvas, Display& display, WalkState state, int& drawn) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf()) return;
  if (auto* rt = go.GetComponent<RectTransform>()) rt->Sync();
  ApplyGroups(go, state);
  state.look = AnimatedLook::Compose(state.look, go);
  std::optional<Rect> before = state.clip;
  ApplyMask(go, state);
  if (state.clip != before) display.SetClip(state.clip ? &*state.clip : nullptr);
  if (state.alpha > 0 && state.look.tint.a > 0) {
    const Rect* clip = state.clip ? &*state.clip : nullptr;
    UiDrawContext context{display, canvas, state.alpha, clip, canvas.scaleFactor(), &state.look};
    go.ForEachComponent<Graphic>([&](Graphic* g) {
      if (!Enabled(g)) return;
      g->Draw(context);
      ++drawn;
    });
    DrawRenderers(go, canvas, display, drawn);
  }
  for (Transform* child : t.children()) DrawTree(*child, canvas, display, state, drawn);
  if (state.clip != before) display.SetClip(before ? &*before : nullptr);
}

bool ClipContains(const std::optional<Rect>& clip, Vector2 screen) {
  if (!clip) return true;
  float y = static_cast<float>(Screen::Height()) - screen.y;
  return screen.x >= clip->x && screen.x <= clip->xMax() && y >= clip->y && y <= clip->yMax();
}

// What one node holds for the pointer, found in one pass over its components.
struct RaycastParts {
  RectTransform* rect = nullptr;
  RectMask2D* mask = nullptr;
  bool groups = false, graphics = false;
  explicit RaycastParts(const GameObject& go) {
    go.ForEachComponent<Component>([this](Component* c) {
      if (!rect)
        if (auto* r = ComponentCast<RectTransform>(c)) {
          rect = r;
          return;
        }
      if (!mask)
        if (auto* m = ComponentCast<RectMask2D>(c)) {
          mask = m;
          return;
        }
      if (ComponentCast<CanvasGroup>(c))
        groups = true;
      else if (ComponentCast<Graphic>(c))
        graphics = true;
    });
  }
};

// One node on the way down from the canvas: where the layout places it and the pointer in its own space. Each
// level undoes one transform instead of every element going back up to the canvas, and nothing is moved.
struct RaycastLink {
  const Transform* transform;
  Vector3 position;       // its local position as the layout pass places it
  Vector3 pointer;        // the pointer in its own space
  const RaycastLink* up;  // null at the canvas
};

// An element's rectangle in screen pixels through the placed positions of the nodes above it.
Rect PixelBounds(const Canvas& canvas, const RaycastLink& link, const Rect& r) {
  const Vector3 local[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 p = local[i];
    for (const RaycastLink* l = &link; l->up; l = l->up) p = l->transform->ParentPoint(p, l->position);
    corners[i] = canvas.CanvasToScreen(Vector2(p.x, p.y));
  }
  return PixelBounds(corners);
}

// What the pointer's walk carries down: the groups' blocking and the masks' clip.
struct PointerState {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;  // output pixels, top-left origin
};

struct RaycastQuery {
  Canvas* canvas;
  Vector2 screen;
  Vector3 canvasPoint;
  bool anyHit;  // one hit answers the question: the walk stops there
  int depth;
  std::vector<RaycastResult>& hits;
  bool Done() const { return anyHit && !hits.empty(); }
};

// A node's own part of the walk, the pointer in its space: its groups (`applyGroups`), its mask and its graphics
// (`forEachGraphic`). False when nothing at or below it can be hit: the groups let hits through, or the mask leaves
// the pointer out.
template <class Groups, class Graphics>
bool RaycastNode(GameObject& go, const RaycastLink& link, RectTransform* rect, const RectMask2D* mask,
                 PointerState& state, RaycastQuery& q, Groups&& applyGroups, Graphics&& forEachGraphic) {
  applyGroups(state);
  if (!state.blocks) return false;
  if (rect && Enabled(mask)) {
    state.clip = Intersect(state.clip, PixelBounds(*q.canvas, link, rect->rect()));
    if (!ClipContains(state.clip, q.screen)) return false;
  }
  const bool inside = ClipContains(state.clip, q.screen);
  const Vector3& local = link.pointer;
  forEachGraphic([&](Graphic* g) {
    ++q.depth;
    if (!inside || !rect || !Enabled(g) || !g->raycastTarget()) return;
    Rect r = rect->rect();
    if (local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax())
      q.hits.push_back(RaycastResult{&go, g, q.canvas, q.depth, q.screen});
  });
  return true;
}

// The walk through every active node, keeping nothing.
void RaycastTree(const Transform& t, const RaycastLink* up, PointerState state, RaycastQuery& q) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf()) return;
  RaycastParts parts(go);
  const Vector3 position = parts.rect ? parts.rect->SyncedLocalPosition() : t.localPosition();
  const RaycastLink link{&t, position, up ? t.InverseParentPoint(up->pointer, position) : q.canvasPoint, up};
  const bool below = RaycastNode(
      go, link, parts.rect, parts.mask, state, q,
      [&](PointerState& s) {
        if (parts.groups) ApplyGroups(go, s);
      },
      [&](auto&& visit) {
        if (parts.graphics) go.ForEachComponent<Graphic>(visit);
      });
  if (!below) return;
  for (const Transform* child : t.children()) {
    if (q.Done()) return;
    RaycastTree(*child, &link, state, q);
  }
}

using PointerTargets = RectTransform::PointerTargets;

// What an active node's subtree holds for the pointer, kept on its element while the subtree's make-up stands. A
// closed subtree has no graphic that takes hits, no group and no mask: the walk would go through all of it,
// count its graphics for the depth and find nothing.
PointerTargets TargetsAt(const Transform& t) {
  const GameObject& go = t.gameObject();
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (rt) {
    const auto& kept = rt->keptPointerTargets();
    if (kept.known && kept.serial == t.subtreeSerial()) return kept.targets;
  }
  PointerTargets targets{false, 0};
  go.ForEachComponent<Component>([&targets](Component* c) {
    if (ComponentCast<CanvasGroup>(c) || ComponentCast<RectMask2D>(c)) {
      targets.open = true;
    } else if (auto* g = ComponentCast<Graphic>(c)) {
      ++targets.graphics;
      if (Enabled(g) && g->raycastTarget()) targets.open = true;
    }
  });
  // An open subtree is walked, and its children looked at then.
  for (const Transform* child : t.children()) {
    if (targets.open) break;
    if (!child->gameObject().activeSelf()) continue;
    const PointerTargets below = TargetsAt(*child);
    targets.open = below.open;
    targets.graphics += below.graphics;
  }
  if (rt) {
    auto& kept = rt->keptPointerTargets();
    kept.targets = targets;
    kept.serial = t.subtreeSerial();
    kept.known = true;
  }
  return targets;
}

// The old list's open step of a child of the node at old step `old`, or -1.
int OldStepBelow(const PointerSteps& kept, int old, const Transform& child) {
  const int end = kept.oldSteps[static_cast<std::size_t>(old)].end;
  for (int i = old + 1; i < end;) {
    const PointerStep& step = kept.oldSteps[static_cast<std::size_t>(i)];
    if (!step.open) {
      ++i;
      continue;
    }
    if (step.transform == &child) return i;
    i = step.end;
  }
  return -1;
}

// Copies the old list's steps of a subtree that stands as it was, under the step `up` of the new list.
void CopyOldSteps(int from, int up, PointerSteps& kept) {
  const int end = kept.oldSteps[static_cast<std::size_t>(from)].end;
  const int shift = static_cast<int>(kept.steps.size()) - from;
  for (int i = from; i < end; ++i) {
    PointerStep step = kept.oldSteps[static_cast<std::size_t>(i)];
    step.up = i == from ? up : step.up + shift;
    step.end += shift;
    if (step.open) {
      const auto graphics = kept.oldGraphics.begin() + step.firstGraphic;
      const auto groups = kept.oldGroups.begin() + step.firstGroup;
      step.firstGraphic = static_cast<int>(kept.graphics.size());
      step.firstGroup = static_cast<int>(kept.groups.size());
      kept.graphics.insert(kept.graphics.end(), graphics, graphics + step.graphics);
      kept.groups.insert(kept.groups.end(), groups, groups + step.groups);
    }
    kept.steps.push_back(step);
  }
}

// Lays the walk through an active node's subtree flat. Closed parts side by side under one node are one step, and
// one without graphics none. `old` is the node's open step in the old list (-1 if none): where the node's subtree
// serial is what it was then, its steps are copied from there.
void AddPointerSteps(const Transform& t, int up, PointerSteps& kept, int old) {
  const int index = static_cast<int>(kept.steps.size());
  const PointerTargets targets = TargetsAt(t);
  if (!targets.open) {
    if (targets.graphics == 0) return;
    if (!kept.steps.empty() && !kept.steps.back().open && kept.steps.back().up == up) {
      kept.steps.back().graphics += targets.graphics;
      return;
    }
    kept.steps.push_back(PointerStep{&t, nullptr, nullptr, up, index + 1, targets.graphics, 0, 0, 0, false});
    return;
  }
  const GameObject& go = t.gameObject();
  if (old >= 0) {
    const PointerStep& was = kept.oldSteps[static_cast<std::size_t>(old)];
    if (was.object == go.GetInstanceID() && was.serial == t.subtreeSerial()) {
      CopyOldSteps(old, up, kept);
      return;
    }
  }
  const RaycastParts parts(go);
  PointerStep step{&t,
                   parts.rect,
                   parts.mask,
                   up,
                   0,
                   0,
                   static_cast<int>(kept.graphics.size()),
                   static_cast<int>(kept.groups.size()),
                   0,
                   true,
                   go.GetInstanceID(),
                   t.subtreeSerial()};
  if (parts.groups) go.ForEachComponent<CanvasGroup>([&kept](CanvasGroup* g) { kept.groups.push_back(g); });
  if (parts.graphics) go.ForEachComponent<Graphic>([&kept](Graphic* g) { kept.graphics.push_back(g); });
  step.groups = static_cast<int>(kept.groups.size()) - step.firstGroup;
  step.graphics = static_cast<int>(kept.graphics.size()) - step.firstGraphic;
  kept.steps.push_back(step);
  for (const Transform* child : t.children())
    if (child->gameObject().activeSelf())
      AddPointerSteps(*child, index, kept, old >= 0 ? OldStepBelow(kept, old, *child) : -1);
  kept.steps[index].end = static_cast<int>(kept.steps.size());
}

PointerSteps& PointerStepsOf(const Canvas& canvas) {
  auto& canvases = Engine::Current().Get<CanvasList>().pointerSteps;
  auto it =
      std::find_if(canvases.begin(), canvases.end(), [&canvas](const PointerSteps& k) { return k.canvas == &canvas; });
  if (it == canvases.end()) {
    canvases.emplace_back().canvas = &canvas;
    it = canvases.end() - 1;
  }
  PointerSteps& kept = *it;
  const std::uint64_t serial = canvas.transform().subtreeSerial();
  if (kept.known && kept.serial == serial) return kept;
  std::swap(kept.steps, kept.oldSteps);
  std::swap(kept.graphics, kept.oldGraphics);
  std::swap(kept.groups, kept.oldGroups);
  kept.steps.clear();
  kept.graphics.clear();
  kept.groups.clear();
  const bool canvasStep = kept.known && !kept.oldSteps.empty() && kept.oldSteps.front().open;
  AddPointerSteps(canvas.transform(), -1, kept, canvasStep ? 0 : -1);
  kept.serial = serial;
  kept.known = true;
  return kept;
}

// Where the flat walk stands at each step it went through, kept between walks.
struct PointerWalk {
  std::vector<RaycastLink> links;
  std::vector<PointerState> states;
};

// Whether the walk reads the step's rectangle: for a mask's bounds and for hits on its graphics.
bool ReadsRect(const PointerStep& step) { return step.rect && (step.mask || step.graphics > 0); }

// Whether a walk now would read at each open step what the kept walk read.
bool ReadsTheSame(const PointerSteps& kept, const KeptCast& cast) {
  std::size_t group = 0;
  for (const ReadStep& read : cast.read) {
    const PointerStep& step = kept.steps[static_cast<std::size_t>(read.step)];
    const Transform& t = *step.transform;
    const Vector3 position = step.rect ? step.rect->SyncedLocalPosition() : t.localPosition();
    if (!(position == read.position && t.localRotation() == read.rotation && t.localScale() == read.scale))
      return false;
    if (ReadsRect(step) && !(step.rect->rect() == read.rect)) return false;
    for (int g = 0; g < step.groups; ++g)
      if (kept.groups[static_cast<std::size_t>(step.firstGroup + g)]->blocksRaycasts() != cast.blocks[group++])
        return false;
  }
  return true;
}

// The walk through the canvas's tree as laid flat: the same nodes in the same order as RaycastTree, a pruned node's
// steps passed over at once. The last walk at the screen point is given again when it would go the same way.
void RaycastSteps(const Canvas& canvas, RaycastQuery& q) {
  PointerSteps& kept = PointerStepsOf(canvas);
  KeptCast& cast = kept.casts[q.anyHit ? 1 : 0];
  const float scale = canvas.scaleFactor();
  const int width = Screen::Width(), height = Screen::Height();
  if (cast.known && cast.serial == kept.serial && cast.screen == q.screen && cast.scale == scale &&
      cast.width == width && cast.height == height && ReadsTheSame(kept, cast)) {
    for (const RaycastResult& hit : cast.hits) {
      q.hits.push_back(hit);
      q.hits.back().depth += q.depth;
    }
    q.depth += cast.depth;
    return;
  }
  cast.known = false;
  cast.read.clear();
  cast.blocks.clear();
  cast.hits.clear();
  const int startDepth = q.depth;
  const std::size_t startHits = q.hits.size();
  PointerWalk& walk = Engine::Current().Get<PointerWalk>();
  const std::size_t count = kept.steps.size();
  if (walk.links.size() < count) {
    walk.links.resize(count);
    walk.states.resize(count);
  }
  for (std::size_t i = 0; i < count;) {
    if (q.Done()) break;
    const PointerStep& step = kept.steps[i];
    if (!step.open) {
      q.depth += step.graphics;
      ++i;
      continue;
    }
    const Transform& t = *step.transform;
    const RaycastLink* up = step.up >= 0 ? &walk.links[static_cast<std::size_t>(step.up)] : nullptr;
    PointerState& state = walk.states[i];
    state = up ? walk.states[static_cast<std::size_t>(step.up)] : PointerState{};
    const Vector3 position = step.rect ? step.rect->SyncedLocalPosition() : t.localPosition();
    RaycastLink& link = walk.links[i];
    link = RaycastLink{&t, position, up ? t.InverseParentPoint(up->pointer, position) : q.canvasPoint, up};
    const auto groups = std::span(kept.groups)
                            .subspan(static_cast<std::size_t>(step.firstGroup), static_cast<std::size_t>(step.groups));
    const auto graphics =
        std::span(kept.graphics)
            .subspan(static_cast<std::size_t>(step.firstGraphic), static_cast<std::size_t>(step.graphics));
    cast.read.push_back(ReadStep{static_cast<int>(i), position, t.localScale(), t.localRotation(),
                                 ReadsRect(step) ? step.rect->rect() : Rect{}});
    for (const CanvasGroup* g : groups) cast.blocks.push_back(g->blocksRaycasts());
    const bool below = RaycastNode(
        t.gameObject(), link, step.rect, step.mask, state, q,
        [&](PointerState& s) {
          for (const CanvasGroup* g : groups) ApplyGroup(g, s);
        },
        [&](auto&& visit) {
          for (Graphic* g : graphics) visit(g);
        });
    i = below ? i + 1 : static_cast<std::size_t>(step.end);
  }
  for (std::size_t h = startHits; h < q.hits.size(); ++h) {
    cast.hits.push_back(q.hits[h]);
    cast.hits.back().depth -= startDepth;
  }
  cast.depth = q.depth - startDepth;
  cast.serial = kept.serial;
  cast.screen = q.screen;
  cast.scale = scale;
  cast.width = width;
  cast.height = height;
  cast.known = true;
}

void Raycast(Vector2 screen, bool anyHit, bool everyNode, std::vector<RaycastResult>& hits) {
  hits.clear();
  std::vector<Canvas*>& canvases = Engine::Current().Get<CanvasList>().roots;
  Canvas::ActiveRootCanvases(canvases);
  RaycastQuery q{nullptr, screen, {}, anyHit, 0, hits};
  for (Canvas* canvas : canvases) {
    if (q.Done()) break;
    Vector2 c = canvas->ScreenToCanvas(screen);
    q.canvas = canvas;
    q.canvasPoint = Vector3(c.x, c.y, 0);
    if (everyNode)
      RaycastTree(canvas->transform(), nullptr, PointerState{}, q);
    else
      RaycastSteps(*canvas, q);
  }
  std::reverse(hits.begin(), hits.end());  // found in drawing order, so this is nearest first
}

}  // namespace

int RenderCanvases(Display& display) {
  int drawn = 0;
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) {
    canvas->UpdateLayout();
    RectTransform::TakeInNewElements();
    DrawTree(canvas->transform(), *canvas, display, WalkState{}, drawn);
    display.SetClip(nullptr);
  }
  return drawn;
}

bool DrawnByOverlayCanvas(const GameObject& object) {
  const Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
  return root && root->renderMode() == RenderMode::ScreenSpaceOverlay;
}

const std::string& RaycastResult::name() const {
  static const std::string none;
  return gameObject ? gameObject->name() : none;
}

std::vector<RaycastResult> RaycastUi(Vector2 screen) {
  std::vector<RaycastResult> hits;
  RaycastUi(screen, hits);
  return hits;
}

void RaycastUi(Vector2 screen, std::vector<RaycastResult>& hits) { Raycast(screen, false, false, hits); }

bool IsScreenPointOverUi(Vector2 screen) {
  std::vector<RaycastResult>& hits = Engine::Current().Get<CanvasList>().anyHit;
  Raycast(screen, true, false, hits);
  return !hits.empty();
}

void detail::RaycastUiEveryNode(Vector2 screen, std::vector<RaycastResult>& hits) {
  Raycast(screen, false, true, hits);
}

namespace {
// What the canvas groups above an object said, kept while the tree it hangs in stands: a group on the way up added,
// removed, switched on or off or its switches turned, or a node on the way moved elsewhere, moves the root's serial.
// Objects are told apart by their ids, which are never given again; one slot an id.
struct KeptGroupAnswer {
  std::uint64_t object = 0;
  TreeStamp tree;
  bool allows = true;
};
struct GroupAnswers {
  std::array<KeptGroupAnswer, 64> slots;
};

// The first group on the way up that is on and either shuts interaction off or ignores the groups above decides.
bool GroupsUpAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    std::optional<bool> answer;
    t->gameObject().ForEachComponent<CanvasGroup>([&answer](const CanvasGroup* g) {
      if (answer || !Enabled(g)) return;
      if (!g->interactable())
        answer = false;
      else if (g->ignoreParentGroups())
        answer = true;
    });
    if (answer) return *answer;
  }
  return true;
}
}  // namespace

bool GroupsAllowInteraction(const GameObject& object) {
  const std::uint64_t id = object.GetInstanceID();
  KeptGroupAnswer& kept = Engine::Current().Get<GroupAnswers>().slots[id % 64];
  if (kept.object != id || !kept.tree.Stands()) {
    kept.allows = GroupsUpAllowInteraction(object);
    kept.object = id;
    kept.tree.Take(object.transform());
  }
  return kept.allows;
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera*, Vector2& local) {
  Canvas* canvas = RootCanvasOf(rect.gameObject());
  if (!canvas) return false;
  Vector2 c = canvas->ScreenToCanvas(screen);
  Vector3 world(c.x, c.y, 0);
  LaidOutTransformPoints(canvas->transform(), &world, 1);
  Vector3 l = LaidOutInverseTransformPoint(rect.transform(), world);
  local = Vector2(l.x, l.y);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  Rect r = rect.rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return Vector2(world.x, world.y);
  Vector3 s = camera->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

}  // namespace RectTransformUtility

}  // namespace qv::platform
