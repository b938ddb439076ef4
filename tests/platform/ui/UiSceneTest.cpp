#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv::platform {
namespace {

using testing::Near;
using testing::SolidTexture;

const Color kBackground(0.1f, 0.1f, 0.1f);
const Color kRed(1, 0, 0), kGreen(0, 0.8f, 0), kBlue(0, 0, 1);

class UiScene : public testing::HeadlessScreen {
 protected:
  void Build() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(kBackground);
    camera->FitWorldWidth();

    auto* spriteObject = GameObject::Create("Rock");
    spriteObject->transform().SetLocalPosition({-3, 4, 0});
    spriteObject->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(SolidTexture(100, 100, kRed)));

    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto& root = canvasObject->transform();

    auto* buttonObject = GameObject::Create("OkButton", &root);
    buttonObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {200, 80});
    buttonObject->AddComponent<Image>()->SetColor(kGreen);
    button = buttonObject->AddComponent<Button>();
    button->onClick().AddListener([this] { ++clicks; });

    auto* textObject = GameObject::Create("Caption", &root);
    textObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 60});
    text = textObject->AddComponent<Text>();
    text->SetText("日本語のテキスト");
    text->SetFontSize(32);
    text->SetAlignment(TextAnchor::MiddleCenter);

    auto* gaugeObject = GameObject::Create("Gauge", &root);
    gaugeObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {300, 40});
    auto* gauge = gaugeObject->AddComponent<Image>();
    gauge->SetColor(kBlue);
    gauge->SetType(Image::Type::Filled);
    gauge->SetFillMethod(Image::FillMethod::Horizontal);
    gauge->SetFillAmount(0.5f);
    gauge->SetRaycastTarget(false);
  }

  // Near-white pixels inside a box of the frame (x, y from the top-left).
  int BrightPixels(int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (PixelAt(x, y).r > 0.7f && PixelAt(x, y).g > 0.7f && PixelAt(x, y).b > 0.7f) ++count;
    return count;
  }

  Camera* camera = nullptr;
  Button* button = nullptr;
  Text* text = nullptr;
  int clicks = 0;
};

TEST_F(UiScene, DrawsEachElementWhereItBelongs) {
  Build();
  Redraw();
  // The world camera shows 11.36 units across 640 px: the sprite at (-3, 4) is centred at about (151, 343).
  EXPECT_NEAR(camera->orthographicSize() * 2 * camera->aspect(), Camera::kWorldWidth, 1e-4f);
  EXPECT_TRUE(Near(PixelAt(151, 343), kRed));
  EXPECT_TRUE(Near(PixelAt(151 + 40, 343), kBackground));
  // Button 200 x 80 centred 200 units below the middle.
  EXPECT_TRUE(Near(PixelAt(320, 768), kGreen));
  EXPECT_TRUE(Near(PixelAt(225, 768), kGreen));
  EXPECT_TRUE(Near(PixelAt(215, 768), kBackground));
  EXPECT_TRUE(Near(PixelAt(320, 812), kBackground));
  // The gauge at half fill: the left half of its 300 units drawn, the right half not.
  EXPECT_TRUE(Near(PixelAt(180, 268), kBlue));
  EXPECT_TRUE(Near(PixelAt(310, 268), kBlue));
  EXPECT_TRUE(Near(PixelAt(330, 268), kBackground));
  EXPECT_TRUE(Near(PixelAt(460, 268), kBackground));
  // The Japanese caption draws glyphs inside its rectangle and nothing above it.
  EXPECT_GT(BrightPixels(120, 438, 520, 498), 200);
  EXPECT_EQ(BrightPixels(120, 400, 520, 436), 0);
  EXPECT_EQ(text->lineCount(), 1);
}

// A figure copied from a world template under an overlay canvas (a dialog's picture) is drawn by the canvas, in
// the tree's order over what its parent drew, one world unit a canvas unit: the world's camera, which does not see
// the canvas's space, leaves it out (it put it at the canvas units taken as world units, here over everything).
TEST_F(UiScene, ASpriteUnderAnOverlayCanvasIsDrawnWithTheCanvas) {
  Build();
  auto* figure = GameObject::Create("Figure", &button->transform());
  figure->transform().SetLocalScale({40, 40, 1});  // the 100-pixel sprite, one unit, 40 units wide
  figure->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(SolidTexture(100, 100, kRed)));
  Redraw();
  EXPECT_TRUE(Near(PixelAt(320, 768), kRed));         // over the button, at its middle
  EXPECT_TRUE(Near(PixelAt(320 + 30, 768), kGreen));  // the button beside it
  EXPECT_TRUE(Near(PixelAt(320, 768 - 60), kBackground));
  EXPECT_TRUE(Near(PixelAt(151, 343), kRed));  // the world's own sprite is still the camera's
  EXPECT_TRUE(Near(PixelAt(151 + 40, 343), kBackground));
}

TEST_F(UiScene, ScreenshotFileHoldsTheFrame) {
  Build();
  Redraw();
  auto path = std::filesystem::temp_directory_path() / ("qv-ui-shot-" + std::to_string(::getpid()) + ".png");
  display->SaveScreenshot(path.string());
  auto shot = Texture::Load(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 640);
  EXPECT_EQ(shot->Height(), 1136);
  for (auto [x, y] : {std::pair{151, 343}, {320, 768}, {180, 268}, {460, 268}})
    EXPECT_TRUE(Near(shot->GetPixel(x, y), PixelAt(x, y))) << x << "," << y;
}

TEST_F(UiScene, ClickOverTheButtonFiresOnceAndIsOverUi) {
  Build();
  Frames(1);
  Vector2 onButton(320, 568 - 200);  // screen points count from the bottom-left
  Input::InjectTap(onButton);
  Frames(1);  // began
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
  auto hits = RaycastUi(onButton);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().name(), "OkButton");
  EXPECT_EQ(clicks, 0);
  Frames(1);  // ended
  EXPECT_EQ(clicks, 1);
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, ClickBesideTheButtonIsNotOverUi) {
  Build();
  Frames(1);
  Vector2 beside(320 - 120, 568 - 200);
  Input::InjectTap(beside);
  Frames(1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
  EXPECT_TRUE(RaycastUi(beside).empty());
  Frames(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiScene, PressMovedOffTheButtonBeforeReleaseIsNoClick) {
  Build();
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Began, {320, 368});
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Moved, {320, 600});
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Ended, {320, 600});
  Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiScene, NonInteractableButtonOrDisabledEventSystemTakesNoClick) {
  Build();
  Frames(1);
  int refusals = 0;
  button->onRefused().AddListener([&refusals] { ++refusals; });
  button->SetInteractable(false);
  Input::InjectTap({320, 368});
  Frames(3);
  EXPECT_EQ(clicks, 0);
  // The tap is refused once, so the game can tell the player.
  EXPECT_EQ(refusals, 1);
  // Still a UI object under the pointer: a tap there is not a playfield tap.
  EXPECT_TRUE(IsScreenPointOverUi({320, 368}));

  button->SetInteractable(true);
  Input::InjectTap({320, 368});
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refusals, 1);  // a taken click is no refusal

  EventSystem::current()->SetEnabled(false);
  Input::InjectTap({320, 368});
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refusals, 1);
}

TEST_F(UiScene, PressedButtonIsTintedByItsPressedColour) {
  Build();
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Began, {320, 368});
  Frames(12);  // past the 0.1 s colour fade
  frame.reset();
  Color pressed = kGreen * button->colors().pressedColor;
  EXPECT_TRUE(Near(PixelAt(320, 768), pressed)) << PixelAt(320, 768).g;
  Input::InjectTouch(0, TouchPhase::Ended, {320, 368});
  Frames(12);
  frame.reset();
  EXPECT_TRUE(Near(PixelAt(320, 768), kGreen));
}

TEST_F(UiScene, CanvasGroupFadesAndLetsPointersThrough) {
  Build();
  auto* group = button->gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(320, 768), Color::Lerp(kBackground, kGreen, 0.5f), 0.03f));
  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(IsScreenPointOverUi({320, 368}));
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  Input::InjectTap({320, 368});
  Frames(3);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiScene, MissingSpriteIsALabelledBox) {
  auto placeholder = Sprite::Placeholder("Enemies/slime", 120, 80);
  ASSERT_TRUE(placeholder);
  EXPECT_TRUE(placeholder->placeholder);
  EXPECT_EQ(placeholder->texture->Width(), 120);
  Color fill = PlaceholderColor("Enemies/slime");
  EXPECT_EQ(fill, PlaceholderColor("Enemies/slime"));
  EXPECT_NE(fill, PlaceholderColor("Enemies/bat"));
  // Filled in its colour near a corner, with darker label pixels in the middle.
  EXPECT_TRUE(Near(placeholder->texture->GetPixel(8, 8), fill));
  int label = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 10; x < 110; ++x)
      if (placeholder->texture->GetPixel(x, y).r < 0.3f) ++label;
  EXPECT_GT(label, 20);
  EXPECT_EQ(Sprite::Load("/nonexistent/none.png"), nullptr);
}

}  // namespace
}  // namespace qv::platform
