/*
 * Keeps the save record's mission map filled, counts play towards its entries and ends those whose
 * reward is taken. Comeback draws what fell due while away and starts the timer; the timer's
 * callback draws one mission, moves the due time and waits again until the slots are full.
 * MissionCompleted frees a slot and, if none was free before, sets that chain going again. These
 * paths share missionDictionary and nextMissionAddTime in the save record, and a draw needs the
 * random generator that Awake provides.
 */
#include "goals/missions/MissionManager.h"

#include <exception>
#include <utility>

#include "core/masterdata/ChooseData.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "rules/GameLogic.h"

namespace qv {

using Timers = SceneTimerExtensions;

namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

// Seconds from one packed time to another (negative when `to` lies before `from`).
double SecondsBetween(std::int64_t from, std::int64_t to) {
  // A tick is 100 nanoseconds, so 1e7 make a second; subtracting whole ticks first keeps the
  // difference exact until it becomes a double.
  return static_cast<double>(PackedDateTime::UtcTicks(to) - PackedDateTime::UtcTicks(from)) / 1e7;
}

}  // namespace

void MissionManager::Awake() {
  if (CheckInstance()) return;
  if (!random) random = platform::MakeClockSeededRandom();
}

void MissionManager::Start() {
  Timers::CallWaitForOneFrame(this, [this] { Comeback(); });
}

void MissionManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPause = true;
    return;
  }
  // A resume without a pause before it is ignored, so the catch-up runs once for each pause that
  // ends.
  if (!isPause) return;
  isPause = false;
  Comeback();
}

std::int64_t MissionManager::Now() const { return utcNow ? utcNow() : PackedDateTime::Now(); }

const MissionRules::Rows& MissionManager::Rows() {
  if (rowsRead_) return rows_;
  // Set before the read, so a failed read is not tried again: the error is logged once and the
  // rows stay empty.
  rowsRead_ = true;
  try {
    rows_ = GameDataManager::Sheets().GetBaseDataList<MissionData>(Const::MissionDataSheet);
  } catch (const std::exception& e) {
    platform::Log::Error("The mission sheet could not be read; no mission can be drawn or counted: {}", e.what());
  }
  return rows_;
}

std::shared_ptr<const MissionData> MissionManager::FindRow(int id) {
  for (const auto& row : Rows())
    if (row && row->id == id) return row;
  return nullptr;
}

// ---- Drawing ----

void MissionManager::AddMissionCount() { AddMission(); }

void MissionManager::AddMission() {
  GameData& gameData = GameDataManager::GameData();
  const auto candidates = MissionRules::Candidates(Rows(), gameData.missionDictionary, gameData.clearedStageCount);
  // Active rows are not among the candidates, so a mission cannot be active twice. The slot limit
  // is not checked here; Comeback keeps to it through the free slots it gives CatchUpCount.
  const auto chosen = RandomChooseRatio(candidates, *random);
  if (!chosen) {
    platform::Log::Warning("No mission row can be drawn at {} cleared stages; no mission is added",
                           gameData.clearedStageCount);
    return;
  }
  gameData.missionDictionary.Add((*chosen)->id, 0);
  platform::Log::Info("The mission {} is drawn ({} active)", (*chosen)->id, gameData.MissionCount());
}

void MissionManager::Comeback() {
  GameData& gameData = GameDataManager::GameData();
  const int max = GameLogic::MaxMissionCount();
  if (gameData.MissionCount() >= max) return;
  const std::int64_t next = gameData.nextMissionAddTime;
  const std::int64_t now = Now();
  if (PackedDateTime::UtcTicks(now) >= PackedDateTime::UtcTicks(next)) {
    const float interval = GameLogic::MissionIntervalTime();
    // With an interval of 600 s and a due time 1500 s ago, floor(2.5) + 1 = 3 missions are drawn,
    // or 2 if only two slots are free.
    const int count = MissionRules::CatchUpCount(SecondsBetween(next, now), interval, max - gameData.MissionCount());
    for (int i = 0; i < count; ++i) AddMission();
    if (gameData.MissionCount() >= max) {
      StopMissionTimer();
      return;
    }
    // Counting on from the old due time keeps the part of an interval already waited: 1500 s ago
    // plus 3 * 600 s lies 300 s ahead, not a full 600.
    gameData.nextMissionAddTime =
        MissionRules::AddSeconds(next, static_cast<double>(count) * static_cast<double>(interval));
  }
  BeginMissionTimer();
}

void MissionManager::BeginMissionTimer() {
  // An earlier wait ends first, so two timers do not draw side by side when Comeback runs while
  // one is still waiting.
  StopMissionTimer();
  const double wait = SecondsBetween(Now(), GameDataManager::GameData().nextMissionAddTime);
  missionTimer = Timers::CallWaitForSeconds(this, wait > 0 ? static_cast<float>(wait) : 0.0f, [this] {
    AddMission();
    GameData& gameData = GameDataManager::GameData();
    // With the slots full the chain ends and the old due time stays; MissionCompleted sets a new
    // one when a slot comes free.
    if (gameData.MissionCount() >= GameLogic::MaxMissionCount()) return;
    gameData.nextMissionAddTime = MissionRules::AddSeconds(Now(), GameLogic::MissionIntervalTime());
    BeginMissionTimer();
  });
}

void MissionManager::StopMissionTimer() { Timers::SafeStopRoutine(missionTimer); }

// ---- Counting ----

void MissionManager::AddMissionCount(MissionCategory category) {
  auto& missions = GameDataManager::GameData().missionDictionary;
  for (const auto& row : Rows()) {
    if (!row || row->Category() != category) continue;
    int* count = row->id == MissionRules::PlaceholderId ? nullptr : missions.Find(row->id);
    if (!count) continue;
    // The count stops at the norm, but later events still raise the badge: 4 of 5 becomes 5 and
    // raises it, and the next event leaves 5 and raises it again.
    if (*count < row->normaCount) ++*count;
    if (*count >= row->normaCount) RaiseNotification();
  }
}

void MissionManager::AddPlayTime(float time) {
  const auto seconds = static_cast<int>(time);  // towards zero; the fraction is not carried
  auto& missions = GameDataManager::GameData().missionDictionary;
  for (const auto& row : Rows()) {
    if (!row || row->Category() != MissionCategory::ActivePlayTime) continue;
    int* count = row->id == MissionRules::PlaceholderId ? nullptr : missions.Find(row->id);
    if (!count) continue;
    // The seconds are added in one go, so a count can pass its norm: 55 of 60 plus 10 gives 65 and
    // then stays there.
    if (*count < row->normaCount) *count += seconds;
    if (*count >= row->normaCount) RaiseNotification();
  }
}

bool MissionManager::CheckHasCompleted() {
  for (const auto& [id, count] : GameDataManager::GameData().missionDictionary) {
    if (id == MissionRules::PlaceholderId) continue;
    const auto row = FindRow(id);
    if (row && count >= row->normaCount) return true;
  }
  return false;
}

void MissionManager::RaiseNotification() { Run(links.setMissionNotification); }
void MissionManager::ResetNotification() { Run(links.resetMissionNotification); }

// ---- Completing ----

void MissionManager::MissionCompleted(int id) {
  GameData& gameData = GameDataManager::GameData();
  // Only being active is checked, not the count; the caller must see that the norm is reached, as
  // MissionNode does by enabling its button only then.
  if (id == MissionRules::PlaceholderId || !gameData.missionDictionary.Contains(id)) return;
  const auto row = FindRow(id);
  if (!row) platform::Log::Error("The active mission {} is not in the mission sheet; it ends without a reward", id);

  // The mission ends and its slot is written to the save before the reward reaches any record of its own (the
  // gem wallet saves at once): a crash in between loses the reward, never grants it twice.
  gameData.missionDictionary.Remove(id);
  // True when the slots were full before: with a limit of 3, going from 3 to 2 starts a fresh
  // interval, while going from 2 to 1 leaves the wait already under way untouched.
  if (gameData.MissionCount() >= GameLogic::MaxMissionCount() - 1) {
    gameData.nextMissionAddTime = MissionRules::AddSeconds(Now(), GameLogic::MissionIntervalTime());
    BeginMissionTimer();
  }
  // Comes before the row check, so a mission without a sheet row is also saved as ended.
  Run(links.saveData);
  if (!row) return;
  platform::Log::Info("The mission {} is completed; its reward {} is handed out", id, row->bonusDataId);
  if (!links.bonusPresent) {
    platform::Log::Warning("No bonus presenter in this scene: the reward {} of the mission {} is not granted",
                           row->bonusDataId, id);
    return;
  }
  // What the reward adds to the save record is saved as soon as it is granted.
  links.bonusPresent(row->bonusDataId, [self = platform::Ref<MissionManager>(this)] {
    // The grant may be reported after this manager is gone; the Ref then tests false and nothing
    // is saved.
    if (self) Run(self->links.saveData);
  });
}

}  // namespace qv
