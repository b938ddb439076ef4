/*
 * Asks the question in a dialog scene of its own and hands the answer back to the caller.
 * ShowDialog passes both callbacks through the local cache under fixed tags, as the dialog object
 * does not exist yet. Start fills in the bomb count and starts the countdown, which answers no
 * when it runs out. Once the dialog closes, OnClosed takes both callbacks out of the cache and
 * runs the one that matches the answer.
 */
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/widgets/GaugeX.h"

namespace qv {

namespace {

constexpr int kTitleId = 8002;
constexpr int kYesId = 8003;
constexpr int kNoId = 8004;
constexpr platform::Vector2 kGaugeSize{440, 22};
constexpr float kGaugeY = 132;  // above the buttons
constexpr platform::Color kGaugeTrack{0.35f, 0.27f, 0.45f};
constexpr platform::Color kGaugeBar{1.0f, 0.42f, 0.42f};

using Callback = std::function<void()>;

// Loads and removes in one go, so a callback cannot be picked up again by a later dialog. A
// missing tag gives an empty function, which callers check for.
Callback TakeCallback(const std::string& tag) {
  auto callback = LocalCacheManager::Load<Callback>(tag, {});
  LocalCacheManager::Remove(tag);
  return callback;
}

// The time-limit gauge under the question: a track with a bar that shrinks from the right.
GaugeX* TimeGauge(platform::RectTransform& window) {
  auto* place = platform::GameObject::Create("TimeGauge", &window.transform())->AddComponent<platform::RectTransform>();
  place->Place({0.5f, 0}, {0.5f, 0}, {0, kGaugeY}, kGaugeSize);
  place->gameObject().AddComponent<platform::Image>()->SetColor(kGaugeTrack);
  auto* bar = platform::GameObject::Create("Bar", &place->transform())->AddComponent<platform::RectTransform>();
  // Anchor and pivot sit at the middle of the left edge, so the bar's left end stays put when its
  // width changes.
  bar->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, kGaugeSize, {0, 0.5f});
  auto* image = bar->gameObject().AddComponent<platform::Image>();
  image->SetColor(kGaugeBar);
  image->SetRaycastTarget(false);
  auto* gauge = place->gameObject().AddComponent<GaugeX>();
  gauge->gauge = bar;
  return gauge;
}

}  // namespace

void DetonatingTagConfirmDialogManager::ShowDialog(Callback yesCallback, Callback noCallback) {
  DialogScene::ShowFastest(GameScenes::DetonatingTagConfirmDialog,
                           [yesCallback = std::move(yesCallback), noCallback = std::move(noCallback)] {
                             LocalCacheManager::Save(YesCallbackTag, yesCallback);
                             LocalCacheManager::Save(NoCallbackTag, noCallback);
                           });
}

void DetonatingTagConfirmDialogManager::Start() {
  RegisterBackAction();
  const std::string text = platform::Format(DialogKit::UiWord(ExplanationTextFormatId),
                                            GameDataManager::GameData().bombItemCount);
  for (auto& each : explanationTextArray)
    if (each) each->SetText(text);
  for (auto& gauge : gaugeArray)
    if (gauge) gauge->Initialize(1);
  // The gauge shows the time left, 1 - t: a fifth of the way through the limit, t is 0.2 and the
  // bar stands at 0.8.
  gaugeRoutine = SceneTimerExtensions::CallLerpRealtime(
      this, Const::BombConfirmTime,
      [this](float t) {
        for (auto& gauge : gaugeArray)
          if (gauge) gauge->UpdateGauge(1 - t);
      },
      // Time is up: the answer is no (unless one was given already).
      [this] { OnNo(); });
}

// Ends the countdown as soon as the dialog starts to go, so a time-out cannot follow an answer
// already given.
void DetonatingTagConfirmDialogManager::Hide() {
  SceneTimerExtensions::SafeStopRoutine(gaugeRoutine);
  DialogManagerParent::Hide();
}

void DetonatingTagConfirmDialogManager::OnClosed() {
  // Copied so that the closing function needs nothing from this object, which may be gone with its
  // scene when it runs.
  const bool yes = isYes;
  FinishClosing(GameScenes::DetonatingTagConfirmDialog, [yes] {
    // Both are taken whatever the answer, or the unused one would stay in the cache with all it
    // captured.
    Callback yesCallback = TakeCallback(YesCallbackTag);
    Callback noCallback = TakeCallback(NoCallbackTag);
    if (yes) {
      if (yesCallback) yesCallback();
    } else if (noCallback) {
      noCallback();
    }
  });
}

void BuildDetonatingTagConfirmDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view =
      Build({.name = "DetonatingTagConfirmDialog",
             .title = UiWord(kTitleId),
             .body = " ",
             .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No}, {"YesButton", UiWord(kYesId), ButtonRole::Yes}},
             .landscapeSize = {720, 440},
             .portraitSize = {580, 520}});
  auto* dialog = platform::GameObject::Create("DetonatingTagConfirmDialogManager")
                     ->AddComponent<DetonatingTagConfirmDialogManager>();
  // Each window has its own text, gauge and buttons, but all are tied to the one dialog, so the
  // layouts share a single countdown and a single answer.
  for (const auto& w : view.windows) {
    dialog->explanationTextArray.emplace_back(w.body);
    dialog->gaugeArray.emplace_back(TimeGauge(*w.window));
    w.Find("YesButton")->onClick().AddListener([dialog] { dialog->OnYes(); });
    w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnNo(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
