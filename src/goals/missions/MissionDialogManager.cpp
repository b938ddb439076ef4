/*
 * Shows the active missions as rows in two layouts at once, built from the save record.
 * CreateScroll clears and refills both lists, adding a waiting row with a countdown while a slot
 * is free; the end of the countdown and the return from a pause call it again. Claiming a reward
 * completes the mission in MissionManager, lets both rows hide and then removes the pair. rows_
 * holds each layout's rows in display order, and Place lays them out after each change.
 */
#include "goals/missions/MissionDialogManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/missions/MissionManager.h"
#include "goals/missions/MissionNode.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/GameLogic.h"

namespace qv {

using namespace platform;
using Timers = SceneTimerExtensions;

namespace {

// Rows of the list, in canvas units.
constexpr float kRowHeight = 104;
// Also the margin above the first row, below the last one and at both sides.
constexpr float kRowGap = 10;

void PlaySE(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(path));
}

// Gives null both for an unknown id and for a sheet that cannot be read, so the caller treats the
// two alike.
std::shared_ptr<const BonusData> FindBonus(int id) {
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<BonusData>(Const::BonusDataSheet))
      if (row->id == id) return row;
  } catch (const std::exception& e) {
    Log::Error("The bonus sheet could not be read: {}", e.what());
  }
  return nullptr;
}

}  // namespace

void MissionDialogManager::ShowDialog() { DialogScene::Show(GameScenes::MissionDialog); }

void MissionDialogManager::Start() {
  CreateScroll();
  RegisterBackAction();
}

void MissionDialogManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPause = true;
    return;
  }
  // A resume counts only after a pause seen here; one without it does not rebuild the list.
  if (!isPause) return;
  isPause = false;
  // The rebuild works out the countdown from the clock again, so the time spent paused is taken
  // into account.
  Timers::CallWaitForOneFrame(this, [this] { CreateScroll(); });
}

void MissionDialogManager::CreateScroll() {
  for (int layout = 0; layout < 2; ++layout) {
    for (auto& row : rows_[layout])
      if (row) Destroy(row.Get());
    rows_[layout].clear();
    // These texts belong to the waiting rows just destroyed; once reset, a countdown that is still
    // running skips them.
    remainingTimerTextArray[layout].Reset();
  }
  MissionManager* missions = MissionManager::ExistsInstance() ? MissionManager::Instance() : nullptr;
  if (!missions) {
    Log::Warning("The missions dialog opened without the mission manager; it shows no mission");
    return;
  }
  const GameData& gameData = GameDataManager::GameData();
  for (const auto& [id, count] : gameData.missionDictionary) {
    if (id == MissionRules::PlaceholderId) continue;
    const auto row = missions->FindRow(id);
    const auto bonus = row ? FindBonus(row->bonusDataId) : nullptr;
    if (!row || !bonus) {
      Log::Error("The active mission {} has no row or no reward row; it is not shown", id);
      // A broken entry costs only its own row, and the remaining missions are still shown.
      continue;
    }
    InstantiateNode(*row, count, *bonus);
  }
  // Adds a single waiting row however many slots are free: with three missions of a possible five
  // there is still just one.
  if (gameData.MissionCount() < GameLogic::MaxMissionCount()) InstantiateWaitingNode(false);
}

void MissionDialogManager::InstantiateNode(const MissionData& data, int count, const BonusData& bonusData) {
  if (!missionNodeTemplate) return;
  // Both layouts' rows share the one action; the first hide to end removes both, and only once.
  struct Shared {
    std::array<Ref<MissionNode>, 2> nodes;
    bool addWaiting = false;
    bool removed = false;
  };
  auto shared = std::make_shared<Shared>();
  Ref<MissionDialogManager> self(this);
  auto hidden = [self, shared] {
    // Each of the two nodes reports the end of its hiding, and the dialog may be gone by then, so
    // both cases are turned away here.
    if (!self || shared->removed) return;
    shared->removed = true;
    for (int layout = 0; layout < 2; ++layout)
      if (auto& node = shared->nodes[layout]) self->RemoveRow(layout, &node->gameObject());
    if (shared->addWaiting) self->InstantiateWaitingNode(true);
  };
  const int id = data.id;
  auto claim = [shared, hidden, id] {
    // Once either row is hiding, a press in either layout is ignored, so the mission is not
    // completed twice.
    if (shared->nodes[0] && shared->nodes[0]->isHiding) return;
    if (shared->nodes[1] && shared->nodes[1]->isHiding) return;
    PlaySE(SoundPaths::ButtonTouch);
    if (MissionManager::ExistsInstance()) MissionManager::Instance()->MissionCompleted(id);
    // Read after MissionCompleted, so it sees the missions that are left. With a maximum of five,
    // four left means the list was full and had no waiting row yet; with fewer left, one is
    // already there.
    shared->addWaiting = GameDataManager::GameData().MissionCount() == GameLogic::MaxMissionCount() - 1;
    for (auto& node : shared->nodes)
      if (node) node->Complete(hidden);
  };
  for (int layout = 0; layout < 2; ++layout) {
    if (!contentArray[layout]) continue;
    GameObject* object = missionNodeTemplate(layout, *contentArray[layout]);
    auto* node = object ? object->GetComponent<MissionNode>() : nullptr;
    if (!node) continue;
    shared->nodes[layout] = node;
    // The row has to be in rows_ before Place runs, since Place positions only what is listed
    // there.
    rows_[layout].emplace_back(object);
    Place(layout);  // first, so that the gauge measures the row's own width
    node->Initialize(data, count, bonusData, claim);
  }
}

void MissionDialogManager::InstantiateWaitingNode(bool isNewAdd) {
  if (!waitingNodeTemplate) return;
  for (int layout = 0; layout < 2; ++layout) {
    if (!contentArray[layout]) continue;
    GameObject* object = waitingNodeTemplate(layout, *contentArray[layout]);
    if (!object) continue;
    // The "Show" trigger is for a row added after a claim, and only in the layout on screen; a
    // rebuilt list shows its waiting row without it.
    if (isNewAdd && object->activeInHierarchy())
      if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger("Show");
    remainingTimerTextArray[layout] = object->GetComponentInChildren<Text>(true);
    rows_[layout].emplace_back(object);
    Place(layout);
  }
  // Stops the previous countdown, so that only one at a time writes the texts and rebuilds the
  // list.
  Timers::SafeStopRoutine(countdownTimer);
  // Ticks are units of 100 ns, so a difference of 50,000,000 divided by 1e7 is 5 seconds.
  const double untilNext =
      static_cast<double>(PackedDateTime::UtcTicks(GameDataManager::GameData().nextMissionAddTime) -
                          PackedDateTime::UtcTicks(PackedDateTime::Now())) /
      1e7;
  // A time already past counts as 0. The extra second puts the rebuild after the due time, 6
  // seconds for the 5 above, and keeps an overdue time from setting off one rebuild after another
  // without a wait.
  const float diff = static_cast<float>(std::max(0.0, untilNext)) + 1.0f;
  Ref<MissionDialogManager> self(this);
  countdownTimer = Timers::CallWaitForRealTimeSeconds(
      this, diff,
      [self, diff](float t) {
        if (!self) return;
        // t is the elapsed fraction of the wait: with diff 6 and t 0.5 the text shows 3 seconds.
        const std::string text = LanguageManager::ExistsInstance()
                                     ? LanguageManager::Instance()->ToLocalizedTimerString((1 - t) * diff, true)
                                     : std::string();
        for (auto& remaining : self->remainingTimerTextArray)
          if (remaining && remaining->gameObject().activeInHierarchy()) remaining->SetText(text);
      },
      [self] {
        // The rebuild reads the missions again and, if a slot is still free, starts the next
        // countdown.
        if (self) self->CreateScroll();
      });
}

void MissionDialogManager::Place(int layout) {
  auto& rows = rows_[layout];
  // The first row's top is at -10 and the second's at -124. After two rows y is -238, which makes
  // the content 238 high, with the last gap included.
  float y = -kRowGap;
  for (auto& row : rows) {
    if (!row) continue;
    if (auto* rect = row->GetComponent<RectTransform>()) {
      // Anchored to both sides of the content, so the width of -20 leaves a margin of 10 on each
      // side.
      rect->Place({0, 1}, {1, 1}, {0, y}, {-2 * kRowGap, kRowHeight}, {0.5f, 1});
      y -= kRowHeight + kRowGap;
    }
  }
  if (auto& content = contentArray[layout]) {
    Vector2 size = content->sizeDelta();
    size.y = -y;
    content->SetSizeDelta(size);
  }
}

void MissionDialogManager::RemoveRow(int layout, GameObject* row) {
  auto& rows = rows_[layout];
  // The row leaves the list before Place runs, so the rows below it move up into the gap.
  // References that have become empty are dropped along the way.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [row](const auto& each) { return !each || each.Get() == row; }),
             rows.end());
  Destroy(row);
  Place(layout);
}

void MissionDialogManager::Hide() {
  DialogManagerParent::Hide();
  // Without this the countdown could run out during the hide clip and rebuild the list of a
  // closing dialog.
  Timers::SafeStopRoutine(countdownTimer);
  if (MissionManager::ExistsInstance()) MissionManager::Instance()->ResetNotification();
}

void MissionDialogManager::OnCloseButton() {
  // A second press while the dialog is closing neither plays the sound nor starts the closing
  // again.
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouchCancel);
  OnClose();
}

void MissionDialogManager::OnClosed() { FinishClosing(GameScenes::MissionDialog); }

void MissionDialogManager::OnDestroy() {
  // Stopped here too, for a dialog that is destroyed without having gone through Hide.
  Timers::SafeStopRoutine(countdownTimer);
  DialogManagerParent::OnDestroy();
}

}  // namespace qv
