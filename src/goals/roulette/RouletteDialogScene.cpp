// The scene "RouletteDialog": three windows of the dialog kit in each layout. The wheel (coloured slices, their
// borders, the sector items at the item distance, the winning sector's light, the rim and the arrow) with its spin
// button; the ad offer over it (its question, yes and no); the result (the prize's picture and line) with its
// close button. The wheel's hide clip ends in the result, the offer's in the spin, the result's in the closing.

#include <array>
#include <memory>
#include <string>

#include "core/device/DeviceOrientationChecker.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// Words of the UI sheets.
constexpr int kOfferQuestionId = 43006;
constexpr int kSpinId = 43007;
constexpr int kMissId = 43008;
constexpr int kYesId = 71002;
constexpr int kNoId = 71003;
constexpr int kCloseId = 71001;

// The wheel: its drawn radius (the items stand at the manager's item distance inside it), the rim, the arrow and
// the scale of the whole wheel in each layout.
constexpr float kWheelRadius = 225;
// The rim is 243 units in radius against slices drawn at 225 - 6 = 219, so it overlaps their outer
// edge and hides where they end.
constexpr float kRimSize = 486;
constexpr Vector2 kArrowSize{44, 196};
constexpr float kBorderWidth = 4;
constexpr float kItemSize = 84;
constexpr float kItemIconSize = 56;
constexpr int kItemTextSize = 22;
// Indexed by layout, landscape first. The 486-unit rim comes to about 389 units in the 600-high
// landscape window and keeps its full size in the 600-wide portrait one.
constexpr std::array<float, 2> kWheelScale{0.8f, 1.0f};
constexpr std::array<float, 2> kWheelDrop{14, 10};  // below the window's middle, over the button row
constexpr Vector2 kWheelLandscape{820, 600};
constexpr Vector2 kWheelPortrait{600, 780};
constexpr Vector2 kOfferLandscape{640, 360};
constexpr Vector2 kOfferPortrait{540, 420};
constexpr Vector2 kResultLandscape{700, 480};
constexpr Vector2 kResultPortrait{560, 620};
constexpr float kResultPictureSize = 200;
constexpr int kResultTextSize = 30;
constexpr int kMissTextSize = 48;

// The slices' colours, in turn round the wheel; the light over the winning sector; the costume wheel's glow.
constexpr std::array<Color, 4> kSliceColors{UiKit::Rgb(0xFFE98A), UiKit::Rgb(0xB0E0FF), UiKit::Rgb(0xFFC2E0),
                                            UiKit::Rgb(0xCFF0A0)};
// Partly transparent because the light is laid over the sector items, which must still show
// through it.
constexpr Color kLightColor = UiKit::Rgb(0xFFD93D, 0.65f);
constexpr Color kGlowColor = UiKit::Rgb(0xFFD93D, 0.45f);
constexpr Color kBorderColor = UiKit::Rgb(0x3B2F4A);
constexpr Color kCountColor = UiKit::Rgb(0x3B2F4A);
constexpr Color kMissColor = UiKit::Rgb(0x8A8FA3);

// The white tint leaves the sprite in its own colours until a caller such as Slice sets another.
// The box is square, and the kept aspect fits a non-square sprite inside it undistorted.
Image* Picture(const std::string& name, Transform& parent, const char* sprite, float size) {
  Image* image = UiKit::Box(name, parent, Color::White());
  image->SetSprite(Sprite::FindOrPlaceholder(sprite));
  image->SetPreserveAspect(true);
  image->rectTransform()->SetSizeDelta({size, size});
  return image;
}

// A disc filled from the top clockwise by `share` of the circle.
Image* Slice(const std::string& name, Transform& parent, float radius, Color color, float share) {
  // Picture takes a full side length, so the radius is doubled. The fill then cuts the disc down
  // to a wedge: a share of 0.125 leaves 45 degrees, starting at twelve o'clock.
  Image* image = Picture(name, parent, "UI/Roulette/Disc", radius * 2);
  image->SetColor(color);
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(2);
  image->SetFillClockwise(true);
  image->SetFillAmount(share);
  return image;
}

// Builds the pictures for every kind of prize in one item and hides none of them, so the kind to
// show has to be chosen on the returned item afterwards.
RouletteItem* MakeItem(Transform& wheel) {
  auto* rect = UiKit::Node("RouletteItem", wheel);
  rect->SetSizeDelta({kItemSize, kItemSize});
  auto* item = rect->gameObject().AddComponent<RouletteItem>();
  Transform& inside = rect->transform();
  auto icon = [&](const std::string& name, const char* sprite) {
    Image* image = Picture(name, inside, sprite, kItemIconSize);
    // Raised to leave room for the count: the 56-unit icon spans -16 to 40, while the 26-unit text
    // line centred at -28 spans -41 to -15.
    image->rectTransform()->SetAnchoredPosition({0, 12});
    return Ref<GameObject>(&image->gameObject());
  };
  item->pointIcon = icon("PointIcon", "UI/CurrencyIcons/Point");
  item->gameMoneyIcon = icon("GameMoneyIcon", "UI/CurrencyIcons/Gem");
  item->missIcon = icon("MissIcon", "UI/Roulette/Miss");
  item->jackpotIcon = icon("JackpotIcon", "UI/Roulette/Jackpot");
  // Made without the icon helper because the item needs the Image as well as its object: the
  // costume's sprite differs from prize to piece, while the helper hands back only the object.
  Image* costume = Picture("CostumeIcon", inside, "UI/Roulette/Disc", kItemIconSize + 8);
  item->costumeIcon = Ref<GameObject>(&costume->gameObject());
  item->costumeIconImage = Ref<Image>(costume);
  auto* count =
      UiKit::OneLineText(*UiKit::Node("CountText", inside), kItemTextSize, kCountColor, TextAnchor::MiddleCenter);
  // The count sits inside the item, so an item at the bottom keeps it clear of the rim.
  count->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -28}, {kItemSize * 1.6f, 26});
  item->countText = Ref<Text>(count);
  return item;
}

// The node has no size and holds both slice and border, so turning it about the wheel's centre
// moves the two together. The colours repeat by index: sector 5 takes colour 5 % 4 = 1.
RectTransform* MakePartition(Transform& wheel, std::size_t index, float share) {
  auto* rect = UiKit::Node("Partition", wheel);
  rect->SetSizeDelta({0, 0});
  Slice("Slice", rect->transform(), kWheelRadius - 6, kSliceColors[index % kSliceColors.size()], share);
  Image* border = UiKit::Box("Border", rect->transform(), kBorderColor);
  // The pivot at the bottom middle stands the line on the wheel's centre, pointing straight up.
  // That is where the slice's clockwise fill starts, so the border marks the sector's leading
  // edge.
  border->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBorderWidth, kWheelRadius - 6}, {0.5f, 0});
  return rect;
}

// The extra trigger goes on a copy of the kit's controller, made on the first call and then shared
// by the wheel windows of both layouts. The offer and result windows keep the controller the kit
// gave them.
std::shared_ptr<const AnimatorController> WheelController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>(*DialogKit::Controller());
    made->AddTrigger("ImmediateWait");
    // Starting from any state lets the trigger bring the window to Idle whichever clip it is in.
    made->Layer(0).AddAnyStateTransition("Idle").If("ImmediateWait");
    return std::shared_ptr<const AnimatorController>(std::move(made));
  }();
  return controller;
}

void BuildWheel(RouletteDialogManager& dialog, const DialogKit::DialogWindow& w, int layout) {
  const auto l = static_cast<std::size_t>(layout);
  // The wheel takes the place of the kit's body text, which is only a space for this window.
  w.body->gameObject().SetActive(false);
  w.animator->SetController(WheelController());
  auto* area = UiKit::Node("Wheel", w.window->transform());
  area->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheelDrop[l]}, {kRimSize, kRimSize});
  // Scaling the area scales all that hangs under it, so item distance, slice radius and arrow
  // length are given in the same units for both layouts.
  area->transform().SetLocalScale({kWheelScale[l], kWheelScale[l], 1});
  // Children made later lie over earlier ones, so the order here matters: glow, sectors, light,
  // rim, arrow, hub. The glow is 18 units wider than the rim on each side, which leaves a ring of
  // it visible.
  Image* glow = Picture("AdEffect", area->transform(), "UI/Roulette/Disc", kRimSize + 36);
  glow->SetColor(kGlowColor);
  glow->gameObject().SetActive(false);
  dialog.adEffectObjectArray.emplace_back(&glow->gameObject());
  // An empty parent that reserves the sectors' place in the drawing order. Sectors added under it
  // at run time, even after a rebuild, stay above the glow and below the light, rim and arrow.
  auto* items = UiKit::Node("Items", area->transform());
  items->SetSizeDelta({0, 0});
  dialog.rouletteItemParentArray.emplace_back(items);
  // Starts hidden and with a fill of 0, since the winning sector's share is not known yet. Both
  // the fill and the active flag must be set before it shows.
  Image* light = Slice("RouletteEffect", area->transform(), kWheelRadius - 6, kLightColor, 0);
  light->gameObject().SetActive(false);
  dialog.rouletteEffectImageArray.emplace_back(light);
  Picture("Rim", area->transform(), "UI/Roulette/Rim", kRimSize);
  // The arrow turns about the hub, its tip at the rim.
  Image* arrow = Picture("Arrow", area->transform(), "UI/Roulette/Arrow", kArrowSize.y);
  // The pivot at 8% of the height lies on the wheel's centre, so a plain rotation swings the arrow
  // about the hub, with about 180 of its 196 units reaching outward.
  arrow->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kArrowSize, {0.5f, 0.08f});
  dialog.arrowArray.emplace_back(arrow->rectTransform());
  // The rim's hub sits over the arrow's foot.
  Picture("Hub", area->transform(), "UI/Roulette/Disc", 30)->SetColor(UiKit::Rgb(0xA7AFC2));
  dialog.dialogAnimatorArray.emplace_back(w.animator);
  dialog.wheelRootArray.emplace_back(w.root);
  // The handlers hold a Ref and test it before use, so a click or clip event that comes after the
  // manager is gone does nothing.
  Ref<RouletteDialogManager> self(&dialog);
  dialog.spinButtonArray.emplace_back(&w.Find("SpinButton")->gameObject());
  w.Find("SpinButton")->onClick().AddListener([self] {
    if (self) self->OnBeginRoulette();
  });
  // Each window's clip raises the same event name, and only this wiring decides which step
  // follows. Both layouts register it, so if both clips end, the manager's state check has to drop
  // the second call.
  w.animator->AddEventHandler(&dialog, "OnClosed", [self](const AnimationEvent&) {
    if (self) self->OnShowResultWindow();
  });
}

void BuildOffer(RouletteDialogManager& dialog, const DialogKit::DialogWindow& w) {
  // One step above the kit's dialog order, so the offer covers the wheel window instead of
  // competing with it at the same depth.
  w.canvas->SetSortingOrder(DialogKit::kDialogSortingOrder + 1);
  dialog.adWindowAnimatorArray.emplace_back(w.animator);
  dialog.adRootArray.emplace_back(w.root);
  Ref<RouletteDialogManager> self(&dialog);
  w.Find("YesButton")->onClick().AddListener([self] {
    if (self) self->OnYes();
  });
  w.Find("NoButton")->onClick().AddListener([self] {
    if (self) self->OnNo();
  });
  w.animator->AddEventHandler(&dialog, "OnClosed", [self](const AnimationEvent&) {
    if (self) self->OnClosedAdWindow();
  });
}

void BuildResult(RouletteDialogManager& dialog, const DialogKit::DialogWindow& w, int layout) {
  w.body->gameObject().SetActive(false);
  auto* result = w.animator->gameObject().AddComponent<RouletteResult>();
  result->animator = Ref<Animator>(w.animator);
  Transform& inside = w.window->transform();
  // Shifts picture and text together. In landscape the pictures span -70 to 130 and the count line
  // -175 to -85, a gap of 15 units; portrait moves both up by 10 and keeps that gap.
  const float top = layout == DialogKit::kLandscape ? -20.0f : -10.0f;
  auto* pictures = UiKit::Node("Pictures", inside);
  // Twice as wide as one picture, to hold the two pieces of a full set side by side.
  pictures->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, top + 50}, {kResultPictureSize * 2, kResultPictureSize});
  auto icon = [&](const std::string& name, const char* sprite) {
    return Ref<GameObject>(&Picture(name, pictures->transform(), sprite, kResultPictureSize * 0.7f)->gameObject());
  };
  result->pointIcon = icon("PointIcon", "UI/CurrencyIcons/Point");
  result->gameMoneyIcon = icon("GameMoneyIcon", "UI/CurrencyIcons/Gem");
  Image* costume = Picture("CostumeIcon", pictures->transform(), "UI/Roulette/Disc", kResultPictureSize);
  result->costumeIcon = Ref<GameObject>(&costume->gameObject());
  result->costumePivot = Ref<Image>(costume);
  // One parent for both pieces, so a single active flag shows or hides the whole set. The pieces
  // are 180 wide and centred at -100 and 100, which leaves 20 units between them.
  auto* set = UiKit::Node("CostumeSetIcon", pictures->transform());
  set->Stretch();
  result->costumeSetIcon = Ref<GameObject>(&set->gameObject());
  Image* setHeadgear = Picture("HeadgearPivot", set->transform(), "UI/Roulette/Disc", kResultPictureSize * 0.9f);
  setHeadgear->rectTransform()->SetAnchoredPosition({-kResultPictureSize * 0.5f, 0});
  Image* setCostume = Picture("CostumePivot", set->transform(), "UI/Roulette/Disc", kResultPictureSize * 0.9f);
  setCostume->rectTransform()->SetAnchoredPosition({kResultPictureSize * 0.5f, 0});
  result->costumeSetHeadgearPivot = Ref<Image>(setHeadgear);
  result->costumeSetPivot = Ref<Image>(setCostume);
  // A miss has words instead of a picture. They fill the picture area and are handed over as an
  // object, so they can be switched on and off like the icons.
  Text* miss = DialogKit::AddText(pictures->transform(), "MissText", UiKit::UiWord(kMissId), kMissTextSize, kMissColor);
  miss->rectTransform()->Stretch();
  result->missText = Ref<GameObject>(&miss->gameObject());
  Text* count = DialogKit::AddText(inside, "CountText", " ", kResultTextSize, DialogKit::kBodyColor);
  // Anchored to both sides of the window, so the line follows its width in either layout, less 28
  // units of margin at each edge.
  count->rectTransform()->Place({0, 0.5f}, {1, 0.5f}, {0, top - kResultPictureSize / 2 - 10}, {-56, 90});
  result->countText = Ref<Text>(count);
  dialog.resultArray.emplace_back(result);
  dialog.resultRootArray.emplace_back(w.root);
  Ref<RouletteDialogManager> self(&dialog);
  w.Find("CloseButton")->onClick().AddListener([self] {
    if (self) self->OnCloseResultWindow();
  });
  w.animator->AddEventHandler(&dialog, "OnClosed", [self](const AnimationEvent&) {
    if (self) self->OnClosed();
  });
}

}  // namespace

// Creates the manager first, because the builders append to its arrays and wire their buttons to
// it. Those arrays are empty until the layout loop has run, so nothing may read them before then.
void BuildRouletteDialog(Scene) {
  using namespace DialogKit;
  const std::string title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::RouletteDialog));
  auto* dialog = GameObject::Create("RouletteDialogManager")->AddComponent<RouletteDialogManager>();
  // Makers rather than finished objects: the number of sectors depends on the group drawn, and the
  // costume wheel needs a new set, so items and borders are created on demand.
  dialog->rouletteItemTemplate = [](Transform& wheel) { return MakeItem(wheel); };
  dialog->partitionTemplate = [](Transform& wheel, std::size_t index, float share) {
    return MakePartition(wheel, index, share);
  };
  const DialogView wheel = Build({.name = "RouletteWheel",
                                  .title = title,
                                  .body = " ",
                                  .buttons = {{"SpinButton", UiWord(kSpinId), ButtonRole::Yes}},
                                  .landscapeSize = kWheelLandscape,
                                  .portraitSize = kWheelPortrait});
  const DialogView offer =
      Build({.name = "RouletteAdOffer",
             .title = title,
             .body = UiWord(kOfferQuestionId),
             .buttons = {{"YesButton", UiWord(kYesId), ButtonRole::Yes}, {"NoButton", UiWord(kNoId), ButtonRole::No}},
             .landscapeSize = kOfferLandscape,
             .portraitSize = kOfferPortrait});
  const DialogView result = Build({.name = "RouletteResult",
                                   .title = title,
                                   .body = " ",
                                   .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                                   .landscapeSize = kResultLandscape,
                                   .portraitSize = kResultPortrait});
  // The order is part of the contract: each builder appends one entry per array, and the manager
  // reads index 0 as landscape and 1 as portrait. Swapping the layouts or skipping an append in
  // one would pair parts of different windows.
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    BuildWheel(*dialog, wheel.windows[l], layout);
    BuildOffer(*dialog, offer.windows[l]);
    BuildResult(*dialog, result.windows[l], layout);
  }
  // A single checker serves the canvases of all three views in both layouts, so one orientation
  // change reaches the manager once instead of once per window.
  auto* checker = dialog->gameObject().AddComponent<DeviceOrientationChecker>();
  for (const DialogView* view : {&wheel, &offer, &result})
    for (const auto& w : view->windows) checker->canvasScalerArray.emplace_back(w.canvas);
  Ref<RouletteDialogManager> self(dialog);
  checker->OnChangeDeviceOrientation().AddListener([self](DeviceOrientation orientation) {
    if (self) self->OnChangeDeviceOrientation(orientation);
  });
}

}  // namespace qv
