/*
 * Builds a scene's whole content from the scene's value alone: camera, canvas, labels and a button
 * for a full screen, a dialog-kit window for the rest. NextScreen decides which of the two a scene
 * is, so one table steers the building, the back key, the fade-in and the closing. A press runs
 * OnCloseButton; a full screen goes straight to Close, while a dialog goes by OnClose or Hide and
 * reaches Close through OnClosed. Close then either fades out and asks the transition service for
 * the next scene, or gives the dialog to the shared close handler.
 */
#include "presentation/scenes/PlaceholderScene.h"

#include <utility>

#include "core/device/BackButtonManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// Layout of the placeholder screens, in canvas units.
constexpr int kNameSize = 48;
constexpr int kNoteSize = 24;
constexpr int kButtonTextSize = 30;
constexpr Vector2 kButtonSize{260, 80};
constexpr Vector2 kDialogLandscapeSize{640, 380};
constexpr Vector2 kDialogPortraitSize{560, 440};
// The scenes whose title is a word the game already has (the settings' entries).
constexpr int kDailyBonusTitleId = 38115, kStatisticsTitleId = 38116, kAlbumTitleId = 38117,
              kDataTransferTitleId = 38119;
// The placeholders' own titles: this base plus the scene's number.
constexpr int kOwnTitleBaseId = 128000;
const Color kScreenBackground(0.16f, 0.2f, 0.32f);

// One handler shared by the placeholder dialogs, created on first use and empty until
// SetDialogCloseHandler fills it, so it can be set before a dialog exists.
PlaceholderScreen::CloseHandler& DialogCloseHandler() {
  static PlaceholderScreen::CloseHandler handler;
  return handler;
}

Text* Label(const char* name, Transform& parent, std::string text, Vector2 position, float width, int size,
            Color color) {
  auto* rect = UiKit::Node(name, parent);
  // The box is 1.6 times as high as the text size: size 48 gives 76.8 units.
  rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, size * 1.6f});
  auto* t = UiKit::TextOn(*rect, size, color);
  t->SetText(std::move(text));
  return t;
}

}  // namespace

// The flow runs in a ring (Story, Title, AssetBundleDownload, Main, Ending, Title again), with
// Album and Quest leading back to Main. Giving a scene a case here also turns it from a dialog
// into a full screen, because IsFullScreen asks only whether there is a next screen.
std::optional<GameScenes> PlaceholderScreen::NextScreen(GameScenes scene) {
  switch (scene) {
    case GameScenes::Story:
      return GameScenes::Title;
    case GameScenes::Title:
      return GameScenes::AssetBundleDownload;
    case GameScenes::AssetBundleDownload:
    case GameScenes::Album:
    case GameScenes::Quest:
      return GameScenes::Main;
    case GameScenes::Main:
      return GameScenes::Ending;
    case GameScenes::Ending:
      return GameScenes::Title;
    default:
      return std::nullopt;
  }
}

int PlaceholderScreen::TitleTextId(GameScenes scene) {
  switch (scene) {
    case GameScenes::DailyBonusDialog:
      return kDailyBonusTitleId;
    case GameScenes::StatisticsDialog:
      return kStatisticsTitleId;
    case GameScenes::Album:
    case GameScenes::AlbumDialog:
      return kAlbumTitleId;
    case GameScenes::InheritanceDialog:
      return kDataTransferTitleId;
    default:
      // Scene number 7 would read text 128007. A scene numbered 100 or 101 would run into
      // ComingSoonTextId (128100) or NextTextId (128101).
      return kOwnTitleBaseId + static_cast<int>(scene);
  }
}

void PlaceholderScreen::SetDialogCloseHandler(CloseHandler handler) { DialogCloseHandler() = std::move(handler); }

// Needs `scene` to be set already, which the builders do right after AddComponent. With the
// default DebugOption a full screen would be treated as a dialog and get no fade-in.
void PlaceholderScreen::Start() {
  // A placeholder dialog closes by the back key like every dialog: its close button pops the same handler.
  if (!IsFullScreen(scene) && BackButtonManager::ExistsInstance()) {
    RegisterBackAction();
    // OnCloseButton may take the back-handler way only if a handler was really registered;
    // otherwise it falls back to Hide.
    registeredBack_ = true;
  }
  // A full screen fades in once it stands (unless the launch's own fade-in is still under way).
  if (!IsFullScreen(scene) || !FadeManager::ExistsInstance()) return;
  FadeManager* fade = FadeManager::Instance();
  if (!fade->IsFading() && fade->fadeAlpha() > 0) fade->FadeIn(FadeManager::DefaultInterval);
}

void PlaceholderScreen::OnCloseButton() {
  // Two flags stop a second press: closing_ is set by Close itself, isClosing belongs to the base
  // class.
  if (closing_ || isClosing) return;
  if (IsFullScreen(scene))
    Close();
  else if (registeredBack_ && BackButtonManager::ExistsInstance())
    OnClose();
  else
    Hide();
}

void PlaceholderScreen::Close() {
  if (closing_) return;
  if (auto next = NextScreen(scene)) {
    // Returns before closing_ is set, so the button can still be pressed again once a transition
    // service exists.
    if (!TransitionManager::ExistsInstance()) return;
    closing_ = true;
    GameScenes target = *next;
    // Captures the target by value and not `this`, so the callback does not depend on this screen
    // still being there when the fade ends. The service is looked up again for the same reason.
    auto go = [target] {
      if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(target);
    };
    if (FadeManager::ExistsInstance())
      FadeManager::Instance()->FadeOut(FadeManager::DefaultInterval, go);
    else
      go();
    return;
  }
  closing_ = true;
  // An installed handler replaces the unload below, it does not add to it: unloading the scene is
  // then the handler's task.
  if (DialogCloseHandler())
    DialogCloseHandler()(scene);
  else if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->UnloadScene(scene);
}

namespace {

using UiKit::UiWord;

// A word of the language in force, else the scene's name (a screen without the language service still says what
// it is).
std::string TitleOf(GameScenes scene) {
  std::string title = UiWord(PlaceholderScreen::TitleTextId(scene));
  // A single space counts as a missing word, just like an empty text.
  return title.empty() || title == " " ? ToString(scene) : title;
}

void BuildFullScreen(GameScenes scene) {
  // A square screen counts as portrait.
  bool portrait = Screen::Height() >= Screen::Width();
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(kScreenBackground);
  camera->FitWorldWidth();
  auto* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
  auto* screen = canvasObject->AddComponent<PlaceholderScreen>();
  screen->scene = scene;
  Transform& root = canvasObject->transform();
  // Leaves 20 units free on each side of the centred labels: a canvas 720 units wide gives labels
  // of 680.
  float width = canvas->size().x - 40;
  Label("SceneName", root, TitleOf(scene), {0, 90}, width, kNameSize, Color::White());
  Label("Note", root, UiWord(PlaceholderScreen::ComingSoonTextId), {0, 20}, width, kNoteSize, Color::White());
  auto* buttonRect = UiKit::Node("CloseButton", root);
  buttonRect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, kButtonSize);
  auto* image = buttonRect->gameObject().AddComponent<Image>();
  DialogKit::StyleButton(*image, DialogKit::ButtonRole::Other);
  auto* button = UiKit::ButtonOn(*buttonRect, *image);
  // The raw pointer holds because the button sits below the canvas object that carries the screen
  // component.
  button->onClick().AddListener([screen] { screen->OnCloseButton(); });
  Label("Text", buttonRect->transform(), UiWord(PlaceholderScreen::NextTextId), {0, 0}, kButtonSize.x, kButtonTextSize,
        Color::White());
}

// A dialog: the kit's window with the screen's title, "Coming soon" and the close button.
void BuildDialog(GameScenes scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = ToString(scene),
                           .title = TitleOf(scene),
                           .body = UiWord(PlaceholderScreen::ComingSoonTextId),
                           .buttons = {{"CloseButton", UiWord(PlaceholderScreen::CloseTextId), ButtonRole::Close}},
                           .landscapeSize = kDialogLandscapeSize,
                           .portraitSize = kDialogPortraitSize});
  // The screen component gets an object of its own, since the view can hold several windows and
  // their close buttons all report to this one screen.
  auto* screen = GameObject::Create("PlaceholderScreen")->AddComponent<PlaceholderScreen>();
  screen->scene = scene;
  for (const auto& w : view.windows) {
    // The name must match the one given in the button list above, or the lookup finds no button to
    // listen to.
    w.Find("CloseButton")->onClick().AddListener([screen] { screen->OnCloseButton(); });
    // Dialogs opened on top of each other stay in the order they came.
    w.canvas->SetSortingOrder(kDialogSortingOrder + static_cast<int>(scene));
  }
  Attach(view, *screen);
}

}  // namespace

void BuildPlaceholderScene(GameScenes scene, Scene) {
  if (PlaceholderScreen::IsFullScreen(scene))
    BuildFullScreen(scene);
  else
    BuildDialog(scene);
}

}  // namespace qv
