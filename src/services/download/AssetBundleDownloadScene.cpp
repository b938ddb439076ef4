/*
 * Builds the object tree of the download screen in one pass and wires it together: camera, canvas,
 * backdrop images, and a panel with caption, gauge and size text. The layout component is placed
 * once from the screen's current shape and again from the orientation checker's event, and both
 * ways end in the same `Apply`. The finished gauge and progress text are handed to the download
 * manager, which is created last.
 */
#include "services/download/AssetBundleDownloadScene.h"

#include <string>

#include "core/device/DeviceOrientationChecker.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/UiKit.h"
#include "services/download/AssetBundleDownloadManager.h"

namespace qv {

using namespace qv::platform;

namespace {

// Layout of the screen, in canvas units.
constexpr Vector2 kSkySize{UiKit::kLandscapeCanvas.x, 1400};  // the sky strip at its drawn size
// Taller than either ground top below, so part of the strip hangs under the screen's bottom edge:
// in landscape 150 of its 320 units show and 170 are below, in portrait 260 show and 60 are below.
constexpr Vector2 kGroundSize{UiKit::kLandscapeCanvas.x, 320};
constexpr Vector2 kMiboSize{220, 220};
constexpr Vector2 kPanelSize{600, 200};
constexpr Vector2 kGaugeSize{520, 36};
constexpr float kGaugeBorder = 4;
constexpr int kCaptionSize = 30;
constexpr int kProgressSize = 28;
// Both tops must stay at or below `kGroundSize.y`. A larger value would lift the strip's lower
// edge off the bottom of the screen.
constexpr float kLandscapeGroundTop = 150;  // the ground's visible height
constexpr float kPortraitGroundTop = 260;
constexpr int kCaptionTextId = 60010;

const Color kSkyColor(0.43f, 0.78f, 1.0f);
const Color kPanelColor(0.18f, 0.18f, 0.32f, 0.72f);
const Color kGaugeFrameColor(0.99f, 0.97f, 0.92f);
const Color kGaugeBackColor(0.29f, 0.29f, 0.48f);
const Color kGaugeBarColor(1.0f, 0.66f, 0.30f);
const Color kTextColor(1, 1, 1);

constexpr const char* kSkySprite = "Backgrounds/Skys/sky_a_a";
constexpr const char* kGroundSprite = "Backgrounds/Grounds/ground_meadow";
constexpr const char* kMiboSprite = "MiboSprites/MiboDefault";

// The default null sprite serves the panel and the gauge parts, which are told apart by colour
// alone. The image comes back with no placement, so the caller or the layout has to give it one.
Image* AddImage(const char* name, Transform& parent, Color color, SpritePtr sprite = nullptr) {
  Image* image = UiKit::Box(name, parent, color);
  image->SetSprite(std::move(sprite));
  return image;
}

// The label gets a node of its own, so it can be placed inside the parent independently. Its
// rectangle is left to the caller.
Text* AddText(const char* name, Transform& parent, std::string text, int size) {
  auto* label = UiKit::TextOn(*UiKit::Node(name, parent), size, kTextColor);
  label->SetText(std::move(text));
  return label;
}

}  // namespace

// Safe to repeat, since every position is computed from the constants and never from the current
// one. Without a canvas nothing is placed, while a missing part is skipped and the others still
// move.
void AssetBundleDownloadLayout::Apply(bool portrait) {
  if (!canvas) return;
  canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
  const float groundTop = portrait ? kPortraitGroundTop : kLandscapeGroundTop;
  // The ground strip stands on the bottom edge with its top `groundTop` above it; the sky reaches down behind it.
  if (ground) ground->Place({0.5f, 0}, {0.5f, 0}, {0, groundTop - kGroundSize.y}, kGroundSize, {0.5f, 0});
  // The sky starts 120 units under the ground's top, so no gap can show between them: its lower
  // edge is at 30 in landscape and at 140 in portrait.
  if (sky) sky->Place({0.5f, 0}, {0.5f, 0}, {0, groundTop - 120}, kSkySize, {0.5f, 0});
  // The lower edge is 30 units under the ground's top, so Mibo stands in the meadow and not on its
  // rim: 120 above the bottom in landscape, 230 in portrait.
  if (mibo) mibo->Place({0.5f, 0}, {0.5f, 0}, {portrait ? 0.0f : -330.0f, groundTop - 30}, kMiboSize, {0.5f, 0});
  // In landscape the panel moves 120 to the right while Mibo stands 330 to the left. In portrait
  // both are centred across the width, and the panel is raised by 140 instead of 70.
  if (panel)
    panel->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {portrait ? 0.0f : 120.0f, portrait ? 140.0f : 70.0f}, kPanelSize);
}

void AssetBundleDownloadLayout::OnChangeDeviceOrientation(DeviceOrientation orientation) {
  // Both upright positions count as portrait. Any other value the device reports falls to the
  // landscape layout.
  Apply(orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown);
}

void BuildAssetBundleDownloadScene(Scene) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(kSkyColor);
  camera->FitWorldWidth();

  auto* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  Transform& root = canvasObject->transform();

  // Siblings on the canvas are drawn in the order they are created, so the sky must come first and
  // the panel last. Creating the sky later would cover the ground and Mibo.
  auto* sky = AddImage("Sky", root, Color::White(), Sprite::FindOrPlaceholder(kSkySprite));
  auto* ground = AddImage("Ground", root, Color::White(), Sprite::FindOrPlaceholder(kGroundSprite));
  auto* mibo = AddImage("Mibo", root, Color::White(), Sprite::FindOrPlaceholder(kMiboSprite));
  mibo->SetPreserveAspect(true);

  auto* panel = AddImage("Panel", root, kPanelColor);
  Transform& panelTransform = panel->transform();
  std::string caption = UiKit::UiWord(kCaptionTextId);
  // The caption hangs from the panel's top edge, 560 wide (600 less 40) and 48 high (30 * 1.6),
  // which leaves room around a line of text.
  AddText("Caption", panelTransform, caption, kCaptionSize)
      ->gameObject()
      .GetComponent<RectTransform>()
      ->Place({0.5f, 1}, {0.5f, 1}, {0, -44}, {kPanelSize.x - 40, kCaptionSize * 1.6f});

  // The frame is the gauge size plus a border on both sides: 520 + 8 by 36 + 8, or 528 by 44. The
  // back is centred in it at 520 by 36, so 4 units of the frame's colour stay visible all round.
  auto* frame = AddImage("GaugeFrame", panelTransform, kGaugeFrameColor);
  frame->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6},
                                                           kGaugeSize + Vector2{2 * kGaugeBorder, 2 * kGaugeBorder});
  auto* back = AddImage("GaugeBack", frame->transform(), kGaugeBackColor);
  back->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kGaugeSize);
  auto* bar = AddImage("GaugeBar", back->transform(), kGaugeBarColor);
  auto* barRect = bar->gameObject().GetComponent<RectTransform>();
  // Anchor and pivot are both at the middle of the left edge, so a change of the bar's width moves
  // only its right end. It starts at full size.
  barRect->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, kGaugeSize, {0, 0.5f});
  auto* gauge = frame->gameObject().AddComponent<GaugeX>();
  gauge->gauge = barRect;

  // Empty until the manager, which receives this label at the end, writes to it.
  auto* progress = AddText("ProgressText", panelTransform, "", kProgressSize);
  progress->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 36},
                                                              {kPanelSize.x - 40, kProgressSize * 1.6f});

  auto* layout = canvasObject->AddComponent<AssetBundleDownloadLayout>();
  // The references have to be set before `Apply` below, which does nothing without a canvas and
  // passes over empty parts.
  layout->canvas = canvas;
  layout->sky = sky->gameObject().GetComponent<RectTransform>();
  layout->ground = ground->gameObject().GetComponent<RectTransform>();
  layout->mibo = mibo->gameObject().GetComponent<RectTransform>();
  layout->panel = panel->gameObject().GetComponent<RectTransform>();
  // Gives the first layout without waiting for an orientation event. A square screen counts as
  // landscape, because the height must be strictly greater.
  layout->Apply(Screen::Height() > Screen::Width());

  auto* checker = canvasObject->AddComponent<DeviceOrientationChecker>();
  checker->canvasScalerArray.push_back(canvas);
  checker->cameraArray.push_back(camera);
  Ref<AssetBundleDownloadLayout> layoutRef(layout);
  // The listener holds a `Ref` and not the raw pointer, so an event that arrives after the layout
  // is gone finds null and is ignored.
  checker->OnChangeDeviceOrientation().AddListener([layoutRef](DeviceOrientation orientation) {
    if (auto* l = layoutRef.Get()) l->OnChangeDeviceOrientation(orientation);
  });

  auto* manager = GameObject::Create("AssetBundleDownloadManager")->AddComponent<AssetBundleDownloadManager>();
  // These are set after `AddComponent` has returned, so nothing that runs inside that call can
  // rely on them.
  manager->gauge = gauge;
  manager->progressText = progress;
}

}  // namespace qv
