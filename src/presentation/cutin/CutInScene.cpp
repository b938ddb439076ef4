// The scene CutIn: a story scene drawn over the running game. Each layout (landscape, portrait) has a touch
// blocker, a pivot per side under which the figures appear, the speech window with its name plate, its typed
// line and the icon that invites a tap, and the skip button.

#include <memory>
#include <string>

#include "core/device/DeviceOrientationChecker.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "platform/animation/Animator.h"
#include "platform/io/Format.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

// Builds the CutIn scene in code, with a CutInManager and one canvas per screen layout, and
// registers the templates the figures are made from. BuildCutInScene registers the templates
// first, then has BuildLayout create each canvas and hand its animators, texts and icons to the
// player, landscape before portrait. Motion is split over three levels: the window opens and
// closes, a pivot slides a figure in and out, and the figure's own body plays its moods. A
// DeviceOrientationChecker later switches the canvases and passes the turn on to the player.
constexpr int kSortingOrder = 90;  // over the game's screens, under the dialogs
constexpr int kSkipTextId = 28101;
constexpr float kWindowSeconds = 0.2f;
constexpr float kPivotSeconds = 0.25f;
constexpr float kPivotSlide = 120;
constexpr float kFigureSize = 360;
constexpr int kNameSize = 30;
constexpr int kSerifSize = 30;
constexpr Color kWindowColor{0.16f, 0.13f, 0.24f, 0.92f};
constexpr Color kWindowEdgeColor{0.98f, 0.86f, 0.55f};
constexpr Color kNamePlateColor{0.98f, 0.62f, 0.30f};  // ink on it, as on every bright face
constexpr Color kSerifColor{1, 1, 1};
constexpr Color kIconColor{0.98f, 0.86f, 0.55f};

// Both layouts share this one controller, built on the first call. "Open" and "Close" each play
// once and move on at their end, to "Idle" and "Closed", which loop a constant pose until a
// trigger arrives.
std::shared_ptr<const AnimatorController> WindowController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("SerifWindow");
    c->AddTrigger("ImmediateOpen").AddTrigger("Close");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip open("Open", kWindowSeconds);
    open.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0, kWindowSeconds, 1));
    open.Track(AnimatedProperty::ScaleY, AnimationCurve::EaseInOut(0, 0.2f, kWindowSeconds, 1));
    AnimationClip idle("Idle", 1, true);
    idle.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
    idle.Track(AnimatedProperty::ScaleY, AnimationCurve::Constant(0, 1, 1));
    AnimationClip close("Close", kWindowSeconds);
    close.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kWindowSeconds, 0));
    close.Track(AnimatedProperty::ScaleY, AnimationCurve::EaseInOut(0, 1, kWindowSeconds, 0.2f));
    close.Event(1, "OnEvent1");  // the end of the close: the player goes on
    // Holds the window at alpha 0 once the close has run out, so it stays unseen until
    // "ImmediateOpen" brings it back.
    AnimationClip closed("Closed", 1, true);
    closed.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 0));
    layer.AddState("Open", open);
    layer.AddState("Idle", idle);
    layer.AddState("Close", close);
    layer.AddState("Closed", closed);
    layer.AddTransition("Open", "Idle").ExitTime(1);
    layer.AddTransition("Close", "Closed").ExitTime(1);
    // Goes straight to the full-size pose of "Idle" from whatever state is playing, without the
    // 0.2 second opening.
    layer.AddAnyStateTransition("Idle").If("ImmediateOpen");
    layer.AddAnyStateTransition("Close").If("Close");
    return c;
  }();
  return controller;
}

// The pivot's entry (the figure slides in from its own edge and fades in) and its "Hide".
std::shared_ptr<const AnimatorController> PivotController(float direction) {
  // The direction is baked into the curves, so each pivot gets a controller of its own instead of
  // a shared one. With -1 for the left side the entry runs from -120 to 0 and the exit from 0 to
  // -60; with 1 the signs turn round.
  auto c = std::make_shared<AnimatorController>("CharacterPivot");
  c->AddTrigger("Hide");
  auto& layer = c->AddLayer("Base Layer");
  AnimationClip enter("Enter", kPivotSeconds);
  enter.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0, kPivotSeconds, 1));
  enter.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, direction * kPivotSlide, kPivotSeconds, 0));
  AnimationClip idle("Idle", 1, true);
  idle.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
  idle.Track(AnimatedProperty::OffsetX, AnimationCurve::Constant(0, 1, 0));
  // Lasts 0.25 seconds, the same as the default of CutInManager::characterFadeTime, after which
  // the leaving figure is destroyed. Change the two together, or the figure vanishes in mid-fade
  // or lingers unseen.
  AnimationClip hide("Hide", kPivotSeconds);
  hide.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kPivotSeconds, 0));
  hide.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, 0, kPivotSeconds, direction * kPivotSlide * 0.5f));
  AnimationClip hidden("Hidden", 1, true);
  hidden.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 0));
  layer.AddState("Enter", enter);
  layer.AddState("Idle", idle);
  layer.AddState("Hide", hide);
  layer.AddState("Hidden", hidden);
  layer.AddTransition("Enter", "Idle").ExitTime(1);
  layer.AddTransition("Hide", "Hidden").ExitTime(1);
  layer.AddAnyStateTransition("Hide").If("Hide");
  return c;
}

// A figure's moods: "Talk" bobs, "Happy" hops, "Angry" shakes, "Surprise" jumps up and grows; each returns to
// the quiet breathing of "Idle".
std::shared_ptr<const AnimatorController> FigureController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("CutInCharacter");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip idle("Idle", 2.4f, true);
    idle.Track(AnimatedProperty::ScaleY, AnimationCurve::EaseInOut(0, 1, 1.2f, 1.02f));
    layer.AddState("Idle", idle);
    // Adds one mood under a single name that serves as trigger, clip and state alike. ToSelf lets
    // the same mood start over while it is still playing, for instance when two lines in a row ask
    // for "Talk".
    auto mood = [&](const char* name, float length, AnimatedProperty property, std::vector<Keyframe> keys) {
      c->AddTrigger(name);
      AnimationClip clip(name, length);
      clip.Track(property, AnimationCurve(std::move(keys)));
      layer.AddState(name, clip);
      layer.AddTransition(name, "Idle").ExitTime(1);
      layer.AddAnyStateTransition(name).If(name).ToSelf();
    };
    // Each key list starts and ends at its property's rest value, 1 for scale and 0 for offsets,
    // so the step back to "Idle" shows no jump. Idle drives only ScaleY and would not bring a
    // leftover offset back to 0.
    mood("Talk", 0.4f, AnimatedProperty::ScaleY, {{0, 1}, {0.1f, 1.05f}, {0.2f, 0.97f}, {0.3f, 1.03f}, {0.4f, 1}});
    mood("Happy", 0.5f, AnimatedProperty::OffsetY, {{0, 0}, {0.12f, 36}, {0.25f, 0}, {0.37f, 20}, {0.5f, 0}});
    mood("Angry", 0.4f, AnimatedProperty::OffsetX,
         {{0, 0}, {0.05f, -14}, {0.1f, 14}, {0.15f, -14}, {0.2f, 14}, {0.3f, -6}, {0.4f, 0}});
    mood("Surprise", 0.45f, AnimatedProperty::OffsetY, {{0, 0}, {0.08f, 48}, {0.3f, 40}, {0.45f, 0}});
    return c;
  }();
  return controller;
}

struct Layout {
  GameObject* root = nullptr;
};

// Creates one canvas and files its parts with the player under the given index. The order of
// creation is also the drawing order, so moving a block changes what covers what.
Layout BuildLayout(CutInManager& player, int index) {
  const bool portrait = index == DialogKit::kPortrait;
  Layout layout;
  layout.root = GameObject::Create(portrait ? "CutInPortrait" : "CutInLandscape");
  auto* canvas = layout.root->AddComponent<Canvas>();
  canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
  canvas->SetSortingOrder(kSortingOrder);
  Transform& root = layout.root->transform();

  // Taps on the story never reach the game under it.
  Image* blocker = UiKit::Box("TouchBlocker", root, Color(0, 0, 0, 0.25f), true);
  // Must stay the first child: what is created after it lies above it, so the skip button still
  // gets its own taps while the rest of the screen is shielded.
  blocker->rectTransform()->Stretch();

  const float windowHeight = portrait ? 250 : 190;
  const float windowWidth = portrait ? 600 : 1040;
  const float windowY = portrait ? 150 : 112;
  // Sets the figure's lower edge 40 units below the top of the speech window, which is created
  // later and so covers its feet. In landscape the centre is 112 + 95 + 180 - 40 = 347, the feet
  // are at 167 and the window's top is at 207; in portrait the centre is 415.
  const float pivotY = windowY + windowHeight / 2 + kFigureSize / 2 - 40;
  auto pivot = [&](const char* name, float anchorX, float direction) {
    auto* object = GameObject::Create(name, &root);
    object->AddComponent<RectTransform>()->Place({anchorX, 0}, {anchorX, 0}, {0, pivotY}, {kFigureSize, kFigureSize});
    auto* animator = object->AddComponent<Animator>(PivotController(direction));
    // Unscaled time keeps the story moving even when the game below has its time scale at zero.
    // The window and the figures use it too.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    return animator;
  };
  Animator* left = pivot("CharacterPivotLeft", portrait ? 0.27f : 0.2f, -1);
  Animator* right = pivot("CharacterPivotRight", portrait ? 0.73f : 0.8f, 1);
  // These vectors are filled by push_back and not by index, so they match the fixed arrays below
  // only while the landscape layout is built first. nextIconArray depends on the same order.
  player.characterPivotLeftAnimatorArray.push_back(left);
  player.characterPivotRightAnimatorArray.push_back(right);
  player.characterPivotLeftArray[static_cast<std::size_t>(index)] = &left->transform();
  player.characterPivotRightArray[static_cast<std::size_t>(index)] = &right->transform();

  auto* window = GameObject::Create("SerifWindow", &root);
  window->AddComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, windowY}, {windowWidth, windowHeight});
  auto* windowAnimator = window->AddComponent<Animator>(WindowController());
  windowAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // Sits on the animator's own object to take the "OnEvent1" that the "Close" clip raises at its
  // end.
  window->AddComponent<AnimationEventReceiver>();
  player.serifWindowAnimatorArray[static_cast<std::size_t>(index)] = windowAnimator;
  UiKit::Box("Edge", window->transform(), kWindowEdgeColor)->rectTransform()->Stretch();
  // Eight units smaller than the edge box behind it in both directions, which leaves a 4 unit
  // outline on every side.
  UiKit::Box("Frame", window->transform(), kWindowColor)->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {-8, -8});

  Image* plate = UiKit::Box("NamePlate", window->transform(), kNamePlateColor);
  // Hangs on the window's top left corner: 260 wide around x 150, it spans 20 to 280 and rises 30
  // units above the window's top edge.
  plate->rectTransform()->Place({0, 1}, {0, 1}, {150, 4}, {260, 52});
  Text* name = DialogKit::AddText(plate->transform(), "NameText", "", kNameSize, UiKit::kInk);
  name->rectTransform()->Stretch();
  player.nameTextArray[static_cast<std::size_t>(index)] = name;

  auto* serifRect = UiKit::Node("SerifText", window->transform());
  // Shrinks the text by 64 in each direction and moves it down by 10, which gives margins of 32 at
  // the sides, 42 at the top below the name plate and 22 at the bottom.
  serifRect->Place({0, 0}, {1, 1}, {0, -10}, {-64, -64});
  auto* serif = UiKit::TextOn<TextWithCaptionSpeed>(*serifRect, kSerifSize, kSerifColor, TextAnchor::UpperLeft);
  serif->SetLineSpacing(1.2f);
  player.serifTextArray[static_cast<std::size_t>(index)] = serif;

  Image* icon = UiKit::Box("NextIcon", window->transform(), kIconColor);
  icon->rectTransform()->Place({1, 0}, {1, 0}, {-44, 40}, {22, 22});
  // A quarter of a right angle short of nothing more than a square box: turned by 45 degrees it
  // reads as a diamond. It starts hidden, and the player gets it through nextIconArray.
  icon->transform().SetLocalEulerAngles({0, 0, 45});
  icon->gameObject().SetActive(false);
  player.nextIconArray.push_back(&icon->gameObject());

  Button* skip =
      DialogKit::CaptionButton(root, "SkipButton", DialogKit::UiWord(kSkipTextId), DialogKit::ButtonRole::No, 26);
  // Over the dialogue window's right end, opposite the name plate: clear of the main screen's top band and its
  // counters, which the tutorial points at.
  skip->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0},
                                             {windowWidth / 2 - 85, windowY + windowHeight / 2 + 34}, {150, 56});
  // OnSkip only raises a flag on the player, so the click itself ends nothing. The listener keeps
  // a plain reference, so the player has to live as long as the button.
  skip->onClick().AddListener([&player] { player.OnSkip(); });
  return layout;
}

// The animator is on the child "Body" and not on the root, so a mood moves the picture inside the
// figure while the pivot above slides the whole of it, and neither overwrites the other. The path
// names both the template and its sprite. The image takes no raycasts, so taps on a figure pass
// through to the blocker.
void FillFigure(GameObject& root, const std::string& path) {
  root.AddComponent<RectTransform>()->SetSizeDelta({kFigureSize, kFigureSize});
  auto* body = GameObject::Create("Body", &root.transform());
  body->AddComponent<RectTransform>()->Stretch();
  auto* image = body->AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(path));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* animator = body->AddComponent<Animator>(FigureController());
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
}

}  // namespace

void RegisterCutInCharacterTemplates() {
  for (const auto& character : CutInManager::Sheets().GetBaseDataList<CharacterData>("CharacterData")) {
    const std::string path = Format(CutInManager::TemplatePathFormat, character->templateName);
    // Makes repeated calls harmless: BuildCutInScene registers on every build, and characters that
    // share a templateName share the first registration.
    if (Resources::HasTemplate(path)) continue;
    // The path is captured by value because the builder runs later, long after this loop's local
    // string is gone.
    Resources::RegisterTemplate(path, [path](GameObject& root) { FillFigure(root, path); });
  }
}

void BuildCutInScene(Scene) {
  RegisterCutInCharacterTemplates();
  auto* object = GameObject::Create("CutInManager");
  auto* player = object->AddComponent<CutInManager>();
  // A braced list is evaluated from left to right, so landscape is sure to be built first, as the
  // push_back calls in BuildLayout need. Both layouts exist from the start and a turn only
  // switches them.
  Layout layouts[2] = {BuildLayout(*player, DialogKit::kLandscape), BuildLayout(*player, DialogKit::kPortrait)};
  const int shown = DialogKit::LayoutIndexForScreen();
  layouts[0].root->SetActive(shown == DialogKit::kLandscape);
  layouts[1].root->SetActive(shown == DialogKit::kPortrait);

  auto* checker = object->AddComponent<DeviceOrientationChecker>();
  GameObject* landscape = layouts[0].root;
  GameObject* portrait = layouts[1].root;
  // The fitting layout shows first, then the player hears of the turn.
  checker->OnChangeDeviceOrientation().AddListener([landscape, portrait](DeviceOrientation orientation) {
    const bool isPortrait =
        orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown;
    const bool isLandscape =
        orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
    // A device lying flat or an unknown orientation is neither of the two, so the layout on screen
    // stays as it is. The second listener has no such check and passes every value on to the
    // player.
    if (!isPortrait && !isLandscape) return;
    landscape->SetActive(isLandscape);
    portrait->SetActive(isPortrait);
  });
  checker->OnChangeDeviceOrientation().AddListener(
      [player](DeviceOrientation orientation) { player->OnChangeDeviceOrientation(orientation); });
}

}  // namespace qv
