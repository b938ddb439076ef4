/*
 * Builds the title scene in code: the world sprites with their looping and one-shot clips, then
 * the canvas with logo, prompt, buttons and version, and last the layout that arranges them for
 * portrait or landscape. TitleManager gets its references here and provides the behaviour, while
 * the buttons' listeners and the animation event lead back into it. The layout function keeps
 * copies of the pointers it needs, because it outlives Build.
 */
#include "presentation/title/TitleScene.h"

#include <memory>
#include <string>

#include "platform/io/Format.h"
#include "platform/render/Render.h"
#include "platform/scene/Application.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/art/StoryArt.h"
#include "presentation/title/TitleManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;
using namespace qv::ScreenParts;

namespace {

const Color kSky(0.45f, 0.74f, 0.98f);
const Color kButtonColor(0.98f, 0.62f, 0.30f);
const Color kMailColor(0.36f, 0.62f, 0.86f);
const Color kResetColor(0.62f, 0.58f, 0.70f);
const Color kPromptText = UiKit::kOnDark;
const Color kPromptBox = UiKit::kPlate;  // the prompt's plate stays: only its words blink
const Color kVersionText = UiKit::kInk;  // on the hill's green
constexpr float kPromptFaded = 0.7f;     // the blink's faintest: still legible on its plate
// One hundred reference pixels make one world unit; the layout uses this to match the camera to
// the canvas.
constexpr float kWorldUnitsPerReferencePixel = 0.01f;
constexpr const char* kMiboSpritePath = "MiboSprites/MiboDefault";
constexpr float kMiboSpriteScale = 1.9f;

// The start animation's state machine: Idle loops without moving anything until the trigger
// arrives, then BeginTransition plays. There is no transition back, because the event of that clip
// leads out of the scene.
std::shared_ptr<AnimatorController> TitleController() {
  auto controller = std::make_shared<AnimatorController>("Title");
  controller->AddTrigger(TitleManager::BeginTransitionTrigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", AnimationClip("Idle", 1, true));
  AnimationClip start("BeginTransition", TitleScene::StartSeconds);
  // A short swell to 1.06 at 0.25 seconds that settles back to 1 at the end. The alpha below holds
  // at 1 for the first half second and then drops to 0.6.
  start.Track(AnimatedProperty::Scale, AnimationCurve({{0, 1}, {0.25f, 1.06f}, {TitleScene::StartSeconds, 1}}));
  start.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1}, {0.5f, 1}, {TitleScene::StartSeconds, 0.6f}}));
  // The name has to match the handler that TitleManager::Awake registers; a different spelling
  // would leave the title without its way to the next scene.
  start.Event(1.0f, "OnTransition");
  layer.AddState("BeginTransition", std::move(start));
  layer.AddTransition("Idle", "BeginTransition").If(TitleManager::BeginTransitionTrigger);
  return controller;
}

// The sorting order decides what covers what: the background uses 0, Mibo 5 and the ripple 10, so
// the ripple shows above both.
SpriteRenderer* WorldSprite(const std::string& name, SpritePtr sprite, int order) {
  auto* object = GameObject::Create(name);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingOrder(order);
  return renderer;
}

}  // namespace

void TitleScene::Build(Scene) {
  Camera* camera = MainCamera(kSky);

  // The world: the village hill, Mibo, and the ripple where the player taps.
  // Painted at each layout's canvas size.
  const Vector2 wide = UiKit::kLandscapeCanvas, tall = UiKit::kPortraitCanvas;
  // Both backgrounds are made up front, so that a change of shape only swaps the sprite and paints
  // nothing.
  auto landscapeBackground = StoryArt::TitleBackground(static_cast<int>(wide.x), static_cast<int>(wide.y));
  auto portraitBackground = StoryArt::TitleBackground(static_cast<int>(tall.x), static_cast<int>(tall.y));
  SpriteRenderer* background = WorldSprite("Background", landscapeBackground, 0);
  // The hero's own sprite when the art is built, else the painted one of the story.
  SpritePtr miboSprite = Sprite::Find(kMiboSpritePath);
  SpriteRenderer* mibo =
      WorldSprite("Mibo", miboSprite ? miboSprite : StoryArt::Mibo(StoryArt::MiboPose::Happy, 220), 5);
  // The scale belongs to the found sprite alone; the painted one is already made at the wanted
  // size.
  if (miboSprite) mibo->transform().SetLocalScale({kMiboSpriteScale, kMiboSpriteScale, 1});
  AnimationClip bob("Bob", 2.4f, true);
  // The curve ends at the height where it began, so the loop has no jump; the peak is 0.12 at 1.2
  // seconds. It drives OffsetY, while the layout sets the local position.
  bob.Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0}, {1.2f, 0.12f}, {2.4f, 0}}));
  PlayClip(mibo->gameObject(), bob);
  SpriteRenderer* ripple = WorldSprite("TouchEffect", StoryArt::TouchRipple(160), 10);
  // Not looped, unlike the bob and the blink: the ripple grows from 0.4 to 1.8 and fades out once,
  // in 0.6 seconds.
  AnimationClip spread("Spread", 0.6f);
  spread.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 0.4f, 0.6f, 1.8f));
  spread.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, 0.6f, 0));
  PlayClip(ripple->gameObject(), spread);
  // Hidden until TitleManager::BeginTransition activates it and moves it to the tapped point.
  ripple->gameObject().SetActive(false);

  // The canvas: logo, prompt, controls and version.
  Canvas* canvas = FullCanvas("TitleCanvas");
  auto* manager = canvas->gameObject().AddComponent<TitleManager>();
  // The animator sits on Content, which holds the logo and the prompt, so the start animation
  // works on these. The buttons and the version hang directly on the canvas, outside it.
  auto* content = GameObject::Create("Content", &canvas->transform());
  content->AddComponent<RectTransform>()->Stretch();
  // Awake reads the manager's fields, this one and those set further down, so they have to be
  // filled before it runs.
  manager->animator = content->AddComponent<Animator>(TitleController());

  // Created without a sprite, since Awake picks the one for the device's language.
  Image* logo = Picture("TitleImage", content->transform(), nullptr);
  logo->SetPreserveAspect(true);
  // The order must follow the numbers of LanguageDataType, because Awake uses the language as the
  // index. A language added in the middle of the enum needs its logo at the same place here.
  for (LanguageDataType language : {LanguageDataType::Japan, LanguageDataType::English, LanguageDataType::ChinaTw})
    manager->titleSpriteMiboArray.push_back(StoryArt::Logo(language));
  manager->titleImage = logo;

  Image* promptBox = Picture("TapToStartBox", content->transform(), PillSprite(300, 70), kPromptBox);
  Text* prompt = Label("TapToStart", promptBox->transform(), UiWord(TapToStartTextId), 34, kPromptText);
  prompt->SetFontStyle(FontStyle::Bold);
  // The words fill their plate, so the layout has to place only the plate.
  prompt->rectTransform()->Stretch();
  AnimationClip blink("Blink", 1.6f, true);
  blink.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1}, {0.8f, kPromptFaded}, {1.6f, 1}}));
  // Played on the text's object and not on the plate's, so the plate keeps its full alpha. The
  // words go from 1 to 0.7 at 0.8 seconds and back.
  PlayClip(prompt->gameObject(), blink);

  Button* mail = PillButton("MailButton", canvas->transform(), UiWord(ContactTextId), {180, 58}, kMailColor, 24);
  // The plain pointer is enough: the manager is a component of the canvas that also holds the
  // buttons.
  mail->onClick().AddListener([manager] { manager->OnOpenMailer(); });
  Button* transfer =
      PillButton("InheritanceButton", canvas->transform(), UiWord(DataTransferTextId), {180, 58}, kButtonColor, 24);
  transfer->onClick().AddListener([manager] { manager->OnShowInheritance(); });
  Button* reset =
      PillButton("ResetAssetBundleButton", canvas->transform(), UiWord(ResetDataTextId), {180, 58}, kResetColor, 24);
  // No listener is added here, unlike for the two buttons above: Awake connects this one, and a
  // second listener would ask for the reset twice per press.
  manager->resetAssetBundleButton = reset;

  std::string versionWord = UiWord(VersionTextId);
  Text* version = Label("Version", canvas->transform(),
                        Format(versionWord.empty() ? std::string("Ver. {0}") : versionWord, Application::Version()), 22,
                        kVersionText, TextAnchor::LowerLeft);
  manager->touchEffect = &ripple->gameObject();

  auto* layout = canvas->gameObject().AddComponent<ShapeLayout>();
  layout->canvas = canvas;
  RectTransform *logoRect = logo->rectTransform(), *promptRect = promptBox->rectTransform();
  RectTransform *mailRect = mail->GetComponent<RectTransform>(),
                *transferRect = transfer->GetComponent<RectTransform>(),
                *resetRect = reset->GetComponent<RectTransform>(), *versionRect = version->rectTransform();
  // The two sprites live in the world and not under the canvas, so they are held as Refs and
  // tested before each use.
  Ref<SpriteRenderer> backgroundRef = background, miboRef = mibo;
  // Captured by value, since Build's locals are gone when a later change of shape calls this.
  layout->apply = [=](bool portrait) {
    Vector2 reference = UiKit::CanvasSize(portrait);
    // The orthographic size is half the visible height: a canvas 720 high gives 720 * 0.5 * 0.01 =
    // 3.6, so 7.2 units fill the screen and one unit matches 100 canvas pixels.
    camera->SetOrthographicSize(reference.y * 0.5f * kWorldUnitsPerReferencePixel);
    if (backgroundRef) backgroundRef->SetSprite(portrait ? portraitBackground : landscapeBackground);
    const Vector2 button{180, 58};
    if (portrait) {
      if (miboRef) miboRef->transform().SetLocalPosition({0.3f, -2.0f, 0});
      logoRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {600, 250});
      promptRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {340, 72});
      // Anchored to the middle of the bottom edge. Centres 200 apart with a width of 180 leave
      // gaps of 20.
      mailRect->Place({0.5f, 0}, {0.5f, 0}, {-200, 110}, button);
      transferRect->Place({0.5f, 0}, {0.5f, 0}, {0, 110}, button);
      resetRect->Place({0.5f, 0}, {0.5f, 0}, {200, 110}, button);
    } else {
      if (miboRef) miboRef->transform().SetLocalPosition({3.0f, -0.55f, 0});
      logoRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-210, 130}, {620, 258});
      promptRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-210, -100}, {340, 72});
      // Anchored to the bottom right corner, hence the negative offsets. The step is 190 here,
      // which leaves gaps of 10.
      mailRect->Place({1, 0}, {1, 0}, {-490, 50}, button);
      transferRect->Place({1, 0}, {1, 0}, {-300, 50}, button);
      resetRect->Place({1, 0}, {1, 0}, {-110, 50}, button);
    }
    // The same corner serves both shapes, so this stands outside the branches.
    versionRect->Place({0, 0}, {0, 0}, {16, 14}, {300, 30}, {0, 0});
  };
  // Arranges the scene at once for the current shape; canvas and apply have to be set before this
  // call.
  layout->Apply();
}

}  // namespace qv
