/*
 * Runs the album dialog and the way out of it into a replay. The list is rebuilt whole from the
 * current tab, once at the start and again on each tab change, with every entry made for both
 * layouts. Choosing an entry passes through Leave, which locks the dialog and fades before the
 * next scene loads. What has to outlive the dialog (tab, scroll position, chosen title, closing
 * callback) travels through LocalCacheManager under fixed tags.
 */
#include "goals/album/AlbumDialogManager.h"

#include <memory>
#include <string>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/album/AlbumRules.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::AlbumDialog;

AlbumRules::TitleRows TitleRows() {
  try {
    return GameDataManager::Sheets().GetBaseDataList<CutInTitleData>(Const::CutInTitleDataSheet);
  } catch (const std::exception& e) {
    // An unreadable sheet costs only the titled scenes; the opening and the ending do not come
    // from it and can still be listed.
    Log::Error("The album's scene titles could not be read: {}", e.what());
    return {};
  }
}

void PlayButtonSound() {
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(std::string(SoundPaths::ButtonTouch));
}

void Load(GameScenes scene) {
  DialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(scene);
}

}  // namespace

void AlbumDialogManager::ShowDialog() {
  DialogScene::Show(kScene, [] {
    // Wrapped in std::function explicitly, so the type saved is the one OnClosed asks for.
    LocalCacheManager::Save(AlbumDialogCallbackTag, std::function<void()>([] {
                              LocalCacheManager::Remove(AlbumDialogScrollTag);
                              LocalCacheManager::Remove(AlbumDialogTabTag);
                              DialogScene::Closed(kScene);
                            }));
  });
}

void AlbumDialogManager::ShowDialogFromAlbum(std::function<void()> callback) {
  // Saved before the load, because the dialog in the new scene finds its callback only by this
  // tag.
  LocalCacheManager::Save(AlbumDialogCallbackTag, std::move(callback));
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadSceneAdditive(kScene, SceneType::Default);
}

void AlbumDialogManager::Start() {
  isQuest = LocalCacheManager::Load<bool>(AlbumDialogTabTag, false);
  CreateScroll();
  RegisterBackAction();
  const bool tabs = AlbumRules::ShowsTabs(GameDataManager::GameData());
  // CreateScroll has already made the same check and listed the main scenes. Clearing the flag
  // keeps a stale quest tab from being saved by OnChoose.
  if (!tabs) isQuest = false;
  for (auto& tab : tabObjectArray)
    if (tab) tab->SetActive(tabs);
}

void AlbumDialogManager::Update() {
  // The kept position is applied once, in the first update, when Start has already filled the list
  // it refers to.
  if (!firstFrame_) return;
  firstFrame_ = false;
  if (!LocalCacheManager::Exists(AlbumDialogScrollTag)) return;
  const float position = LocalCacheManager::Load<float>(AlbumDialogScrollTag);
  for (auto& scroll : scrollRectArray)
    if (scroll) scroll->SetVerticalNormalizedPosition(position);
}

void AlbumDialogManager::Hide() { DialogManagerParent::Hide(); }

void AlbumDialogManager::OnShowMain() {
  if (!isQuest || isClosing) return;
  PlayButtonSound();
  isQuest = false;
  CreateScroll();
}

void AlbumDialogManager::OnShowQuest() {
  if (isQuest || isClosing || !AlbumRules::ShowsTabs(GameDataManager::GameData())) return;
  PlayButtonSound();
  isQuest = true;
  CreateScroll();
}

void AlbumDialogManager::AddEntry(const std::function<void(AlbumNode&)>& initialize) {
  // The callback runs once per layout, so it must be repeatable; the entry still counts once, even
  // when a layout has no content.
  for (int layout = 0; layout < 2; ++layout) {
    RectTransform* content = contentArray[static_cast<std::size_t>(layout)].Get();
    if (!content || !albumNodeTemplate) continue;
    if (AlbumNode* node = albumNodeTemplate(*content, layout)) initialize(*node);
  }
  ++entryCount_;
}

void AlbumDialogManager::CreateScroll() {
  for (auto& content : contentArray) {
    if (!content) continue;
    // Walks a copy, since destroying a child changes the list of children. It must be immediate:
    // new entries are placed by the content's child count, and leftovers would push them down.
    for (Transform* child : std::vector<Transform*>(content->transform().children()))
      DestroyImmediate(&child->gameObject());
  }
  entryCount_ = 0;
  const GameData& gameData = GameDataManager::GameData();
  const bool quest = isQuest && AlbumRules::ShowsTabs(gameData);
  // The buttons hold this reference and test it, so a tap does nothing once the dialog is gone.
  Ref<AlbumDialogManager> self(this);
  if (!quest)
    AddEntry([self](AlbumNode& node) {
      node.Initialize(UiKit::UiWord(OpeningTitleTextId), [self] {
        if (self) self->OnChooseOpening();
      });
    });
  for (const auto& entry : AlbumRules::Entries(TitleRows(), quest, gameData))
    InstantiateNode(*entry.row, entry.reached);
  if (!quest && AlbumRules::ShowsEnding(gameData))
    AddEntry([self](AlbumNode& node) {
      node.Initialize(UiKit::UiWord(EndingTitleTextId), [self] {
        if (self) self->OnChooseEnding();
      });
    });
}

void AlbumDialogManager::InstantiateNode(const CutInTitleData& titleData, bool isCleared) {
  Ref<AlbumDialogManager> self(this);
  // The button actions run long after the caller's reference may have ended, so both layouts'
  // nodes share one copy of the row.
  auto row = std::make_shared<const CutInTitleData>(titleData);
  AddEntry([self, row, isCleared](AlbumNode& node) {
    node.Initialize(*row, isCleared, [self, row] {
      if (self) self->OnChoose(*row);
    });
  });
}

void AlbumDialogManager::Leave(std::function<void()> next) {
  if (isClosing) return;
  // Set before the fade, so further taps during its half second are ignored.
  isClosing = true;
  PlayButtonSound();
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, std::move(next));
  else
    next();
}

void AlbumDialogManager::OnChoose(const CutInTitleData& titleData) {
  // Checked here as well as in Leave: a second tap during the fade would otherwise overwrite the
  // title saved for the replay.
  if (isClosing) return;
  // Both layouts have a scroll view, but only the active one holds the position the player sees.
  for (auto& scroll : scrollRectArray)
    if (scroll && scroll->gameObject().activeInHierarchy())
      LocalCacheManager::Save(AlbumDialogScrollTag, scroll->verticalNormalizedPosition());
  LocalCacheManager::Save(AlbumDialogTabTag, isQuest);
  LocalCacheManager::Save(Const::AlbumCutInTitleTag, titleData);
  Log::Info("The album replays the scene {}", titleData.id);
  Leave([] { Load(GameScenes::Album); });
}

void AlbumDialogManager::OnChooseOpening() {
  Leave([] {
    // Saved inside the action, so a choice ignored by Leave does not leave the replay flag behind.
    LocalCacheManager::Save(Const::ReplayStoryTag, true);
    Load(GameScenes::Story);
  });
}

void AlbumDialogManager::OnChooseEnding() {
  Leave([] { Load(GameScenes::Ending); });
}

void AlbumDialogManager::OnClosed() {
  SceneTimerExtensions::SafeStopRoutine(closedHandle_);
  closedHandle_ = SceneTimerExtensions::CallWaitForOneFrame(this, [] {
    if (!LocalCacheManager::Exists(AlbumDialogCallbackTag)) {
      DialogScene::Closed(kScene);
      return;
    }
    auto callback = LocalCacheManager::Load<std::function<void()>>(AlbumDialogCallbackTag);
    // Removed before it runs: a callback that opens the dialog again saves a new one under this
    // tag, and removing afterwards would delete that.
    LocalCacheManager::Remove(AlbumDialogCallbackTag);
    if (callback) callback();
  });
}

}  // namespace qv
