#include "goals/quest/QuestRetreatDialogManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace platform;

namespace {
using Callback = std::function<void()>;
constexpr int kYesTextId = 71002, kNoTextId = 71003;

void PlaySE(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(path));
}
}  // namespace

void QuestRetreatDialogManager::ShowDialog(std::function<void()> yesCallback) {
  DialogScene::Show(GameScenes::QuestRetreatDialog, [yesCallback = std::move(yesCallback)] {
    Time::SetTimeScale(0);
    LocalCacheManager::Save(YesCallbackTag, Callback(yesCallback));
  });
}

void QuestRetreatDialogManager::Start() { RegisterBackAction(); }

void QuestRetreatDialogManager::OnYesButton() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouch);
  OnYes();
}

void QuestRetreatDialogManager::OnNoButton() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouchCancel);
  Time::SetTimeScale(1);
  OnNo();
}

// The back key closes like No: the battle runs on.
void QuestRetreatDialogManager::OnClosed() {
  const bool yes = isYes;
  FinishClosing(GameScenes::QuestRetreatDialog, [yes] {
    auto callback = LocalCacheManager::Load<Callback>(YesCallbackTag, Callback{});
    LocalCacheManager::Remove(YesCallbackTag);
    if (yes && callback) callback();
    Time::SetTimeScale(1);
  });
}

void BuildQuestRetreatDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "QuestRetreatDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::QuestRetreatDialog)),
                           .body = UiWord(QuestRetreatDialogManager::QuestionTextId),
                           .buttons = {{"NoButton", UiWord(kNoTextId), ButtonRole::No},
                                       {"YesButton", UiWord(kYesTextId), ButtonRole::Destructive}}});
  auto* dialog = GameObject::Create("QuestRetreatDialogManager")->AddComponent<QuestRetreatDialogManager>();
  for (const auto& window : view.windows) {
    if (Button* yes = window.Find("YesButton")) yes->onClick().AddListener([dialog] { dialog->OnYesButton(); });
    if (Button* no = window.Find("NoButton")) no->onClick().AddListener([dialog] { dialog->OnNoButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
