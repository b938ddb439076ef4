/*
 * Turns a DialogDesign into real windows, one for landscape and one for portrait, and connects
 * them to the dialog that owns them. Build creates both windows and shows the one that fits the
 * screen; Attach then gives their animators to the dialog and follows device turns. All windows
 * share one animator controller, driven by the triggers "Hide" and "Wait". Frames, headers, list
 * wells and buttons take sliced art where it exists and keep flat colours where it does not.
 * StyleButton, CaptionButton and AddText give other screens the same look.
 */
#include "presentation/dialogs/DialogKit.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/device/DeviceOrientationChecker.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollRect.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv::DialogKit {

using namespace qv::platform;

namespace {

constexpr float kHeaderHeight = 84;
constexpr float kButtonHeight = 76;
constexpr float kButtonWidth = 200;
constexpr float kButtonGap = 28;
constexpr float kMargin = 28;
constexpr float kEdge = 6;  // the frame's outline
constexpr float kCrossSize = 56;
constexpr float kHeaderInset = 10;  // the header sits inside the frame's outline
constexpr float kListPadding = 8;   // the list's well reaches this far around the list
constexpr int kTitleSize = 34;
constexpr int kBodySize = 26;
constexpr int kButtonTextSize = 28;

// The sliced art of the window and its parts, with the border the art keeps at its size (assets/art/STYLE.md).
struct SlicedArt {
  const char* path;
  float border;
};
constexpr SlicedArt kFrameArt{"UI/Dialog/Frame", 48};
constexpr SlicedArt kHeaderArt{"UI/Dialog/Header", 36};
constexpr SlicedArt kListArt{"UI/Dialog/ListWell", 32};
constexpr SlicedArt kYesArt{"UI/Buttons/ButtonYes", 32};
constexpr SlicedArt kNoArt{"UI/Buttons/ButtonNo", 32};
constexpr SlicedArt kCloseArt{"UI/Buttons/ButtonRed", 32};
constexpr SlicedArt kOtherArt{"UI/Buttons/ButtonOrange", 32};
// Kept apart from the sliced entries because the cross is drawn whole at a fixed size and needs no
// border.
constexpr const char* kCrossArt = "UI/Buttons/ButtonClose";

// The sliced copies made in this launch, beside its sprite cache.
struct SlicedSprites {
  // The transparent comparator lets SlicedSprite search with a plain char pointer without building
  // a string for each lookup.
  std::map<std::string, SpritePtr, std::less<>> byPath;
};

// A sliced copy of the art's sprite (loaded once per launch), or null when the art is missing.
SpritePtr SlicedSprite(const SlicedArt& art) {
  auto& sliced = platform::Engine::Current().Get<SlicedSprites>().byPath;
  if (auto it = sliced.find(art.path); it != sliced.end()) return it->second;
  SpritePtr base = Sprite::Find(art.path);
  SpritePtr copy;
  if (base) {
    // The border is set on a copy, since the sprite that was found may be in use by other images
    // that must not become sliced.
    copy = std::make_shared<Sprite>(*base);
    copy->border = {art.border, art.border, art.border, art.border};
  }
  // A missing sprite is stored as null too, so it is searched for only once. Art that turns up
  // later in the same launch is therefore not picked up.
  sliced.emplace(art.path, copy);
  return copy;
}

// Draws the image with the art, white-tinted so the art shows as drawn; keeps the flat colour without art.
bool UseArt(Image& image, const SlicedArt& art) {
  SpritePtr sprite = SlicedSprite(art);
  // Leaves before touching the image, so callers set the flat colour first and it survives when
  // there is no art.
  if (!sprite) return false;
  image.SetSprite(std::move(sprite));
  image.SetType(Image::Type::Sliced);
  image.SetColor(Color::White());
  return true;
}

// The entry grows from kClosedScale to full size while fading in; HideClip runs the same two
// curves backwards.
AnimationClip ShowClip() {
  AnimationClip clip("Show", kShowSeconds);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0, kShowSeconds, 1));
  clip.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, kClosedScale, kShowSeconds, 1));
  return clip;
}

AnimationClip IdleClip() {
  AnimationClip clip("Idle", 1, true);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
  clip.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, 1));
  return clip;
}

AnimationClip WaitClip() {
  AnimationClip clip("Wait", kWaitSeconds);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0.4f, kWaitSeconds, 1));
  // Pins the scale at 1, so a "Wait" that breaks into the opening does not leave the window at a
  // partial size. Only the alpha moves, from 0.4 back to 1.
  clip.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, kWaitSeconds, 1));
  return clip;
}

AnimationClip HideClip() {
  AnimationClip clip("Hide", kHideSeconds);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kHideSeconds, 0));
  clip.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1, kHideSeconds, kClosedScale));
  // The event time is a fraction of the clip, so 1 means its very end, when the window is fully
  // transparent.
  clip.Event(1, "OnClosed");
  return clip;
}

// "Show" and "Wait" both settle in "Idle" after one run. "Hide" has no timed exit, so a closed
// window stays in its last, invisible pose. "Wait" alone is marked ToSelf, so asking again
// restarts the flash.
std::shared_ptr<const AnimatorController> MakeController() {
  auto controller = std::make_shared<AnimatorController>("Dialog");
  controller->AddTrigger("Hide").AddTrigger("Wait");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Show", ShowClip());
  layer.AddState("Idle", IdleClip());
  layer.AddState("Wait", WaitClip());
  layer.AddState("Hide", HideClip());
  layer.AddTransition("Show", "Idle").ExitTime(1);
  layer.AddTransition("Wait", "Idle").ExitTime(1);
  layer.AddAnyStateTransition("Hide").If("Hide");
  layer.AddAnyStateTransition("Wait").If("Wait").ToSelf();
  return controller;
}

// A button's look by role: its art, and the flat colour used without the art.
struct ButtonLook {
  SlicedArt art;
  Color color;
};

// Close and Destructive share the red look. Other leaves the switch and takes the orange one
// below, as would a value outside the enum. With no default label, a compiler can warn when a new
// role is left out.
ButtonLook LookOf(ButtonRole role) {
  switch (role) {
    case ButtonRole::Yes:
      return {kYesArt, kYesColor};
    case ButtonRole::No:
      return {kNoArt, kNoColor};
    case ButtonRole::Close:
    case ButtonRole::Destructive:
      return {kCloseArt, kCloseColor};
    case ButtonRole::Other:
      break;
  }
  return {kOtherArt, kHeaderColor};
}

Button* AddButton(Transform& parent, const std::string& name, const std::string& label, ButtonRole role, Vector2 size,
                  int textSize) {
  Button* button = CaptionButton(parent, name, label, role, textSize);
  button->GetComponent<RectTransform>()->SetSizeDelta(size);
  return button;
}

// Builds the window for one layout. Sizes are worked out from the design's fixed window size and
// nothing is measured from the text, so a design has to leave enough room for its content in both
// layouts.
DialogWindow BuildWindow(const DialogDesign& design, int layout) {
  const bool portrait = layout == kPortrait;
  const Vector2 size = portrait ? design.portraitSize : design.landscapeSize;
  DialogWindow w;
  w.root = GameObject::Create(design.name + (portrait ? "Portrait" : "Landscape"));
  w.canvas = w.root->AddComponent<Canvas>();
  w.canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
  w.canvas->SetSortingOrder(kDialogSortingOrder);
  Transform& root = w.root->transform();

  // The window carries the animator, so the backdrop fades and grows with it; it is drawn larger than the
  // screen so that a shrinking backdrop never uncovers an edge.
  auto* windowObject = GameObject::Create("Window", &root);
  windowObject->AddComponent<RectTransform>()->Stretch();
  w.animator = windowObject->AddComponent<Animator>(Controller());
  w.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  Transform& content = windowObject->transform();

  Image* backdrop = UiKit::Box("Backdrop", content, Color(0, 0, 0, kBackdropAlpha), true);
  // Reaches a tenth of the screen past each edge, 1.2 times the screen in all. It covers
  // everything down to a scale of 1 / 1.2, about 0.83, so a kClosedScale below that would let the
  // edges show.
  backdrop->rectTransform()->Place({-0.1f, -0.1f}, {1.1f, 1.1f}, {0, 0}, {0, 0});

  // The framed window: the sliced frame art (its outline included), or a flat window on a flat outline.
  Image* frame = UiKit::Box("Frame", content, kFrameColor, true);
  const bool framed = UseArt(*frame, kFrameArt);
  if (!framed) {
    Image* edge = UiKit::Box("FrameEdge", content, kFrameEdgeColor, true);
    edge->rectTransform()->SetSizeDelta({size.x + 2 * kEdge, size.y + 2 * kEdge});
    // The outline is created after the frame and would be drawn over it. Taking the frame's index
    // puts it underneath: with the backdrop at 0 and the frame at 1, the outline moves from 2 to 1
    // and the frame to 2.
    edge->transform().SetSiblingIndex(frame->transform().GetSiblingIndex());
  }
  w.window = frame->rectTransform();
  w.window->SetSizeDelta(size);
  Transform& inside = frame->transform();

  Image* header = UiKit::Box("Header", inside, kHeaderColor, false);
  // UseArt both styles the header and tells whether it did. With art the header keeps 10 units off
  // the frame's top and sides; the flat one fills the full width.
  const float headerInset = UseArt(*header, kHeaderArt) ? kHeaderInset : 0;
  header->rectTransform()->Place({0, 1}, {1, 1}, {0, -headerInset}, {-2 * headerInset, kHeaderHeight}, {0.5f, 1});
  w.title = AddText(header->transform(), "Title", design.title, kTitleSize, kTitleColor);
  w.title->rectTransform()->Stretch();

  // Room below the body: 28 without buttons, or 28 + 76 + 28 = 132 with a row of them. A window
  // 600 high with buttons keeps 600 - 84 - 132 - 28 = 356 for the body.
  const float bottom = design.buttons.empty() ? kMargin : kMargin * 2 + kButtonHeight;
  const float bodyHeight = size.y - kHeaderHeight - bottom - kMargin;
  // A list without a body text takes the body's place too.
  const float textHeight = !design.withList      ? bodyHeight
                           : design.body.empty() ? -kMargin / 2
                                                 : std::min(bodyHeight * 0.3f, 96.0f);
  w.body = AddText(inside, "Body", design.body, kBodySize, kBodyColor);
  w.body->SetAlignment(TextAnchor::MiddleCenter);
  w.body->rectTransform()->Place({0, 1}, {1, 1}, {0, -kHeaderHeight - kMargin}, {-2 * kMargin, textHeight}, {0.5f, 1});

  if (design.withList) {
    const float listHeight = bodyHeight - textHeight - kMargin / 2;
    // Created before the viewport so that it lies behind the rows, and 8 units larger on each
    // side.
    Image* well = UiKit::Box("ListWell", inside, Color(0.93f, 0.90f, 0.84f), false);
    well->rectTransform()->Place({0, 0}, {1, 0}, {0, bottom - kListPadding},
                                 {-2 * kMargin + 2 * kListPadding, listHeight + 2 * kListPadding}, {0.5f, 0});
    UseArt(*well, kListArt);
    // Fully transparent but still a raycast target, so a drag that starts between the rows also
    // reaches the ScrollRect.
    Image* viewport = UiKit::Box("List", inside, Color(0, 0, 0, 0), true);
    viewport->rectTransform()->Place({0, 0}, {1, 0}, {0, bottom}, {-2 * kMargin, listHeight}, {0.5f, 0});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* listObject = GameObject::Create("Content", &viewport->transform());
    w.listContent = listObject->AddComponent<RectTransform>();
    // Anchored and pivoted at the top, so added height extends downwards. It starts exactly as
    // high as the viewport; only a taller content has anything to scroll.
    w.listContent->Place({0, 1}, {1, 1}, {0, 0}, {0, listHeight}, {0.5f, 1});
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(w.listContent);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
  }

  const float count = static_cast<float>(design.buttons.size());
  // Centres the row: two buttons take 428, so their centres are at -114 and 114; three take 656
  // and sit at -228, 0 and 228. The max keeps the gap count from going negative without buttons.
  // Rows neither wrap nor shrink.
  const float rowWidth = count * kButtonWidth + std::max(0.0f, count - 1) * kButtonGap;
  float x = -rowWidth / 2 + kButtonWidth / 2;
  for (const ButtonDesign& b : design.buttons) {
    Button* button = AddButton(inside, b.name, b.label, b.role, {kButtonWidth, kButtonHeight}, kButtonTextSize);
    button->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {x, kMargin},
                                                              {kButtonWidth, kButtonHeight}, {0.5f, 0});
    w.buttons.push_back(button);
    x += kButtonWidth + kButtonGap;
  }
  if (design.withCloseCross) {
    Button* cross = AddButton(inside, "CloseButton", "×", ButtonRole::Close, {kCrossSize, kCrossSize}, 40);
    // The round cross art carries its own mark; without it the red button shows the text cross.
    if (SpritePtr art = Sprite::Find(kCrossArt)) {
      auto* image = cross->gameObject().GetComponent<Image>();
      image->SetSprite(std::move(art));
      image->SetType(Image::Type::Simple);
      image->SetColor(Color::White());
      // Hides the typed cross, which would otherwise be drawn over the mark in the art.
      cross->gameObject().GetComponentInChildren<Text>()->gameObject().SetActive(false);
    }
    // The button's top right corner lies a third of its size, about 19 units, outside the window's
    // corner. The cross comes last in the buttons list and takes no part in the row's width.
    cross->gameObject().GetComponent<RectTransform>()->Place({1, 1}, {1, 1}, {kCrossSize / 3, kCrossSize / 3},
                                                             {kCrossSize, kCrossSize}, {1, 1});
    w.buttons.push_back(cross);
  }
  return w;
}

}  // namespace

void StyleButton(Image& image, ButtonRole role) {
  const ButtonLook look = LookOf(role);
  // The colour goes first as the fallback; UseArt replaces it with white when the art is there.
  image.SetColor(look.color);
  UseArt(image, look.art);
}

// The box's first colour is only a placeholder that StyleButton overwrites at once. The caption
// fills the button, while size and position are left to the caller, as in AddButton.
Button* CaptionButton(Transform& parent, const std::string& name, const std::string& caption, ButtonRole role,
                      int textSize, Color textColor) {
  Image* image = UiKit::Box(name, parent, kHeaderColor, true);
  StyleButton(*image, role);
  auto* button = UiKit::ButtonOn(*image->rectTransform(), *image);
  AddText(image->transform(), "Text", caption, textSize, textColor)->rectTransform()->Stretch();
  return button;
}

Text* AddText(Transform& parent, const std::string& name, const std::string& text, int size, Color color) {
  auto* t = UiKit::TextOn(*UiKit::Node(name, parent), size, color);
  t->SetText(text);
  return t;
}

// Compares object names, not captions, and returns null when nothing matches. The first match
// wins, so a design button named "CloseButton" would be found before the cross.
Button* DialogWindow::Find(const std::string& name) const {
  for (Button* b : buttons)
    if (b && b->gameObject().name() == name) return b;
  return nullptr;
}

std::vector<Animator*> DialogView::Animators() const {
  return {windows[kLandscape].animator, windows[kPortrait].animator};
}

// Made on first use and shared by every dialog window, so a change to its clips or timings shows
// in all of them.
std::shared_ptr<const AnimatorController> Controller() {
  static const std::shared_ptr<const AnimatorController> controller = MakeController();
  return controller;
}

DialogView Build(const DialogDesign& design) {
  DialogView view;
  view.windows[kLandscape] = BuildWindow(design, kLandscape);
  view.windows[kPortrait] = BuildWindow(design, kPortrait);
  ShowLayoutForScreen(view);
  return view;
}

// Call it once per dialog, after Build, since each call adds another checker and listener.
void Attach(const DialogView& view, DialogManagerParent& dialog) {
  dialog.SetDialogAnimators(view.Animators());
  auto* checker = dialog.gameObject().AddComponent<DeviceOrientationChecker>();
  for (const auto& w : view.windows) checker->canvasScalerArray.emplace_back(w.canvas);
  Ref<DialogManagerParent> self(&dialog);
  // Copied because the listener outlives this call, while the view is only the caller's reference.
  DialogView layouts = view;
  checker->OnChangeDeviceOrientation().AddListener([self, layouts](DeviceOrientation orientation) {
    // The Ref turns empty once the dialog is gone, and a late turn is then ignored. Otherwise the
    // layout is switched first, so the dialog hears of the turn with the right window already
    // showing.
    if (!self) return;
    ShowLayoutForScreen(layouts);
    self->OnChangeDeviceOrientation(orientation);
  });
}

// Compares strictly, so a square screen counts as landscape. It goes by the screen's size and not
// by the reported orientation.
int LayoutIndexForScreen() { return Screen::Height() > Screen::Width() ? kPortrait : kLandscape; }

// Shows one root and hides the other; an empty root is skipped, so a view with a single window
// works as well.
void ShowLayoutForScreen(const DialogView& view) {
  const int shown = LayoutIndexForScreen();
  for (int i = 0; i < 2; ++i)
    if (view.windows[i].root) view.windows[i].root->SetActive(i == shown);
}

}  // namespace qv::DialogKit
