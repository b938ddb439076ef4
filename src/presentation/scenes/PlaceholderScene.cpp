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
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv {

using namespace qv::platform;

namespace {

// Layout of the placeholder screens, in canvas units.
constexpr int kNameSize = 48;
constexpr int kNoteSize = 24;
constexpr int kButtonTextSize = 30;
constexpr Vector2 kButtonSize{260, 80};
constexpr Vector2 kDialogFrame{520, 420};
const Color kScreenBackground(0.16f, 0.2f, 0.32f);
const Color kBackdrop(0, 0, 0, 0.6f);
const Color kFrame(0.95f, 0.92f, 0.84f);
const Color kFrameText(0.2f, 0.16f, 0.12f);
const Color kButton(0.93f, 0.55f, 0.2f);

PlaceholderScreen::CloseHandler& DialogCloseHandler() {
  static PlaceholderScreen::CloseHandler handler;
  return handler;
}

GameObject* Panel(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                  Vector2 size, Color color) {
  auto* go = GameObject::Create(name, &parent);
  go->AddComponent<RectTransform>()->Place(anchorMin, anchorMax, position, size);
  go->AddComponent<Image>()->SetColor(color);
  return go;
}

Text* Label(const char* name, Transform& parent, std::string text, Vector2 position, float width, int size,
            Color color) {
  auto* go = GameObject::Create(name, &parent);
  go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, size * 1.6f});
  auto* t = go->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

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

void PlaceholderScreen::SetDialogCloseHandler(CloseHandler handler) { DialogCloseHandler() = std::move(handler); }

void PlaceholderScreen::Start() {
  // A placeholder dialog closes by the back key like every dialog: its close button pops the same handler.
  if (!IsFullScreen(scene) && BackButtonManager::ExistsInstance()) {
    Ref<PlaceholderScreen> self(this);
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->Close();
    });
    registeredBack_ = true;
  }
  // A full screen fades in once it stands (unless the launch's own fade-in is still under way).
  if (!IsFullScreen(scene) || !FadeManager::ExistsInstance()) return;
  FadeManager* fade = FadeManager::Instance();
  if (!fade->IsFading() && fade->fadeAlpha() > 0) fade->FadeIn(FadeManager::DefaultInterval);
}

void PlaceholderScreen::OnCloseButton() {
  if (closing_) return;
  if (registeredBack_ && BackButtonManager::ExistsInstance())
    BackButtonManager::Instance()->PopAction();
  else
    Close();
}

void PlaceholderScreen::Close() {
  if (closing_) return;
  if (auto next = NextScreen(scene)) {
    if (!TransitionManager::ExistsInstance()) return;
    closing_ = true;
    GameScenes target = *next;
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
  if (DialogCloseHandler())
    DialogCloseHandler()(scene);
  else if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->UnloadScene(scene);
}

void BuildPlaceholderScene(GameScenes scene, Scene) {
  bool fullScreen = PlaceholderScreen::IsFullScreen(scene);
  bool portrait = Screen::Height() >= Screen::Width();
  if (fullScreen) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(kScreenBackground);
    camera->FitWorldWidth();
  }
  auto* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetReferenceResolution(portrait ? Vector2(640, 1136) : Vector2(1136, 640));
  canvas->SetSortingOrder(fullScreen ? 0 : 100 + static_cast<int>(scene));
  auto* screen = canvasObject->AddComponent<PlaceholderScreen>();
  screen->scene = scene;
  Transform& root = canvasObject->transform();
  std::string name = ToString(scene);

  Transform* frame = &root;
  Color textColor = Color::White();
  float width = canvas->size().x - 40;
  if (!fullScreen) {
    // A dialog: a backdrop that takes every touch, and a frame in the middle.
    Panel("Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, kBackdrop);
    frame = &Panel("Frame", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kDialogFrame, kFrame)->transform();
    textColor = kFrameText;
    width = kDialogFrame.x - 40;
  }
  Label("SceneName", *frame, name, {0, 90}, width, kNameSize, textColor);
  Label("Note", *frame, "準備中 / Coming soon", {0, 20}, width, kNoteSize, textColor);
  auto* buttonObject = Panel("CloseButton", *frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, kButtonSize, kButton);
  auto* button = buttonObject->AddComponent<Button>();
  button->SetTargetGraphic(buttonObject->GetComponent<Image>());
  button->onClick().AddListener([screen] { screen->OnCloseButton(); });
  Label("Text", buttonObject->transform(), fullScreen ? "つぎへ / Next" : "とじる / Close", {0, 0}, kButtonSize.x,
        kButtonTextSize, Color::White());
}

}  // namespace qv
