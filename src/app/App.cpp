#include "app/App.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <ostream>

#include "app/StartUp.h"
#include "core/device/NativeUtils.h"
#include "platform/audio/Audio.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/DisplayLoop.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "rules/InstallGameRules.h"

namespace qv::app {

namespace {

using namespace qv::platform;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kTitleScene = "QuorvaneTitle";

bool Portrait(const Options& o) {
  if (o.orientation == "landscape") return false;
  if (o.orientation == "portrait") return true;
  return o.windowHeight >= o.windowWidth;
}

Display::Config DisplayConfig(const Options& o, bool headless) {
  Display::Config config;
  bool portrait = Portrait(o);
  config.width = portrait ? 640 : 1136;
  config.height = portrait ? 1136 : 640;
  config.headless = headless;
  return config;
}

Text* AddText(Transform& parent, const char* name, std::string text, Vector2 position, int size, Color color) {
  auto* go = GameObject::Create(name, &parent);
  go->AddComponent<RectTransform>()->Place({0, 0.5f}, {1, 0.5f}, position, {0, size * 1.6f});
  auto* t = go->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  return t;
}

// The title screen, shown until the game's own scenes take over.
void BuildTitle(Scene) {
  bool portrait = Screen::Height() >= Screen::Width();
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(28 / 255.0f, 36 / 255.0f, 72 / 255.0f));
  camera->FitWorldWidth();

  auto* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetReferenceResolution(portrait ? Vector2(640, 1136) : Vector2(1136, 640));
  auto& root = canvasObject->transform();
  auto* ground = GameObject::Create("Ground", &root);
  ground->AddComponent<RectTransform>()->Place({0, 0}, {1, 1.0f / 3}, {0, 0}, {0, 0});
  auto* groundImage = ground->AddComponent<Image>();
  groundImage->SetColor(Color(46 / 255.0f, 96 / 255.0f, 64 / 255.0f));
  groundImage->SetRaycastTarget(false);
  Vector2 size = canvas->size();
  AddText(root, "Title", "Quorvane", {0, size.y / 6}, 72, Color(1, 236 / 255.0f, 160 / 255.0f));
  AddText(root, "TapToStart", "タップしてスタート", {0, 0}, 32, Color::White());
  AddText(root, "Version", fmt::format("ver {}", Application::Version()), {0, -size.y / 2 + 40}, 20,
          Color(220 / 255.0f, 220 / 255.0f, 220 / 255.0f));
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void StartTitle() {
  if (!SceneManager::IsRegistered(kTitleScene)) SceneManager::RegisterScene(kTitleScene, BuildTitle);
  SceneManager::LoadSceneAsync(kTitleScene);
}

struct Summary {
  long long frames = 0;
  double gameSeconds = 0;
  int stage = 1;
  std::string points = "0";
  long long kills = 0;
  int saves = 0;
};

void PrintSummary(std::ostream& out, const Summary& s) {
  out << fmt::format("Quorvane {} headless run\n", Application::Version());
  out << fmt::format("  game time: {:.1f} s over {} frames\n", s.gameSeconds, s.frames);
  out << fmt::format("  stage: {}\n  points: {}\n  kills: {}\n  saves written: {}\n", s.stage, s.points, s.kills,
                     s.saves);
}

int RunHeadless(const Options& options, std::ostream& out) {
  auto display = Display::Open(DisplayConfig(options, true));
  StartTitle();
  DisplayLoop::Options loop;
  loop.headless = true;
  loop.seconds = options.seconds;
  loop.headlessStep = kFrameSeconds;
  loop.screenshot = options.screenshot;
  auto result = DisplayLoop::Run(*display, loop);
  Summary summary;
  summary.frames = result.frames;
  summary.gameSeconds = result.gameSeconds;
  PrintSummary(out, summary);
  return 0;
}

int RunWindow(const Options& options) {
  auto display = Display::Open(DisplayConfig(options, false));
  // The window plays through the sound card; without one the game goes on silently.
  if (!Audio::OpenMixer()) Log::Warning("No sound device could be opened; the game runs without sound");
  struct MixerClose {
    ~MixerClose() { Audio::CloseMixer(); }
  } mixerClose;
  StartTitle();
  DisplayLoop::Options loop;
  loop.screenshot = options.screenshot;
  loop.backQuits = true;
  DisplayLoop::Run(*display, loop);
  return 0;
}

}  // namespace

namespace {

// What every run sets up before the first scene: where files go, the seed, the device facts, the rules, the
// low-power hook and the persistent object.
void StartUp(const Options& options) {
  if (!options.dataDir.empty()) platform::Application::SetPersistentDataPath(options.dataDir);
  if (options.seed) platform::Random::InitState(*options.seed);
  NativeUtils::SetDisplaySize(options.windowWidth, options.windowHeight);
  InstallGameRules();
  InstallLowPowerHook();
  CreatePersistentObjects();
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
  platform::PlayerLoop::Reset();
  try {
    StartUp(options);
    int code = options.headless ? RunHeadless(options, out) : RunWindow(options);
    platform::PlayerLoop::Reset();
    return code;
  } catch (const std::exception& e) {
    platform::PlayerLoop::Reset();
    err << "quorvane: " << e.what() << "\n";
    if (!options.headless) err << "quorvane: without a display, run with --headless\n";
    return 1;
  }
}

}  // namespace qv::app
