// Frame time of a headless scene: 200 sprites in the world and 100 UI elements (images, gauges, texts,
// buttons) on a canvas, drawn by the software renderer. Reported in microseconds per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/DisplayLoop.h"
#include "platform/render/Render.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

using namespace qv::platform;

// Creates objects in the current engine, so an Engine must already exist. Everything is placed by
// index, without random numbers, so each run draws the same picture.
void BuildScene() {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->FitWorldWidth();
  // One sprite shared by all 200 renderers.
  auto enemy = Sprite::Placeholder("Enemies/bench", 64, 64);
  for (int i = 0; i < 200; ++i) {
    auto* go = GameObject::Create("Sprite" + std::to_string(i));
    // Twenty columns from x = -5 to 4.5 and ten rows from y = -9 to 7.2.
    go->transform().SetLocalPosition(
        {-5.0f + static_cast<float>(i % 20) * 0.5f, -9.0f + static_cast<float>(i / 20) * 1.8f, 0});
    // Every tenth sprite gets an angle, so the frame mixes upright and turned ones: sprite 10
    // stands at 70 degrees, sprite 60 at 420 - 360 = 60.
    if (i % 10 == 0) go->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(enemy);
    // Orders 0 to 4 repeat along each row, so the drawing order differs from the order of
    // creation.
    r->SetSortingOrder(i % 5);
  }
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  for (int i = 0; i < 100; ++i) {
    auto* go = GameObject::Create("Element" + std::to_string(i), &canvasObject->transform());
    // Five columns 125 apart and twenty rows 50 apart. At 110 by 40 the elements keep gaps of 15
    // and 10 and do not overlap.
    go->AddComponent<RectTransform>()->Place(
        {0.5f, 0.5f}, {0.5f, 0.5f},
        {-250.0f + static_cast<float>(i % 5) * 125, -500.0f + static_cast<float>(i / 5) * 50}, {110, 40});
    // The index picks the kind, which gives 25 of each.
    switch (i % 4) {
      case 0:
        go->AddComponent<Image>()->SetColor(Color(0.2f, 0.5f, 0.9f, 0.8f));
        break;
      case 1: {
        auto* gauge = go->AddComponent<Image>();
        gauge->SetType(Image::Type::Filled);
        // Only indices with i % 4 == 1 get here, so i % 8 is 1 or 5: element 1 fills horizontally,
        // element 5 radially.
        gauge->SetFillMethod(i % 8 == 1 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360);
        gauge->SetFillAmount(0.6f);
        break;
      }
      case 2: {
        auto* text = go->AddComponent<Text>();
        // The index makes each text different, so no two elements show the same string.
        text->SetText("ステージ " + std::to_string(i));
        text->SetFontSize(20);
        break;
      }
      default:
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        break;
    }
  }
}

void BM_HeadlessFrame200Sprites100Ui(benchmark::State& state) {
  Engine engine;
  Display::Config config;
  config.headless = true;
  auto display = Display::Open(config);
  DisplayLoop::InstallStages();
  BuildScene();
  PlayerLoop::StepFrames(2, 1.0 / 60);  // start-up and the text images made once
  for (auto _ : state) PlayerLoop::StepFrame(1.0 / 60);
  // Describes the last frame drawn, so the counters show how much the timed frames really had to
  // draw.
  auto stats = RenderSystem::LastFrameStats();
  state.counters["sprites"] = stats.renderers;
  state.counters["ui"] = stats.graphics;
}
BENCHMARK(BM_HeadlessFrame200Sprites100Ui)->Unit(benchmark::kMicrosecond);

}  // namespace
