/*
 * Runs the loop of a stage: enemies spawn, their deaths fill a phase gauge up to 100, and a full
 * gauge brings the boss. BeginStage and BeginNextStage enter the loop through NextEnemy; the
 * spawned enemy reports back to OnEnemyDestroyed, which feeds AddPhase and asks for the next one.
 * IsBoss is derived from phaseCounter, isDefeated and stageCounter, so the order in which these
 * change decides what the other methods see. ClearStage has to run before NextStage, since it
 * advances the stage and empties the gauge. The spawn, dash and boss delays each keep a handle, so
 * a new one replaces the one still waiting.
 */
#include "battle/stage/StageManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/background/BackgroundManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/stage/AreaProgress.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/missions/MissionManager.h"
#include "goals/notices/StageNotices.h"
#include "goals/tutorial/TutorialManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/NewAreaManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/NextStory.h"
#include "presentation/widgets/TextWithCountUpFloat.h"
#include "rules/BonusFormulas.h"
#include "rules/EnemyFormulas.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/review/ReviewRequestDialogManager.h"

namespace qv {

namespace {

// Used both to check for a story scene and to play it, so NextStage waits only for scenes of the
// kinds PlayCutIn asks for.
constexpr std::array<CutInCategory, 2> kStageCutIns{CutInCategory::BeginStage, CutInCategory::BeginStageExtra};

// The first row covering `stage` (its number ≥ stage); from the loop's start on, the row of exactly that stage,
// else the row of the stage 200, 400, ... earlier that lies before the loop.
template <class Row, class Number>
std::shared_ptr<const Row> FindRow(const std::vector<std::shared_ptr<const Row>>& rows, int stage, Number number) {
  auto first = [&](auto pred) -> std::shared_ptr<const Row> {
    auto it = std::ranges::find_if(rows, [&](const auto& row) { return pred(number(*row)); });
    return it == rows.end() ? nullptr : *it;
  };
  // The first match in list order wins, so the rows must be sorted by rising stage number. With
  // rows 10 and 20, stage 11 gets row 20.
  if (stage < StageManager::StageDataLoopBegin) return first([stage](int n) { return n >= stage; });
  if (auto exact = first([stage](int n) { return n == stage; })) return exact;
  int looped = stage;
  while (looped >= StageManager::StageDataLoopBegin) looped -= StageManager::StageDataLoopBackCount;
  // Stage 2350 without a row of its own goes to 2150, then 1950, and takes the first row numbered
  // 1950 or more.
  return first([looped](int n) { return n >= looped; });
}

}  // namespace

std::shared_ptr<const StageData> StageManager::FindStageData(const std::vector<std::shared_ptr<const StageData>>& rows,
                                                             int stage) {
  return FindRow(rows, stage, [](const StageData& r) { return r.stageCount; });
}

std::shared_ptr<const StageEnemyData> StageManager::FindStageEnemyData(
    const std::vector<std::shared_ptr<const StageEnemyData>>& rows, int stage) {
  return FindRow(rows, stage, [](const StageEnemyData& r) { return r.stage; });
}

void StageManager::Awake() {
  if (CheckInstance()) return;
  const GameData& data = GameDataManager::GameData();
  isDefeated = data.isDefeated;
  // Stages count from 1, so a stored count of 0 starts at stage 1.
  stageCounter = std::max(1, data.stageCount);
  // A stage lost to its boss comes back with the gauge full, so the revenge can be offered at once.
  phaseCounter = isDefeated ? PhaseCount : data.phaseCount;
  if (LanguageManager::ExistsInstance()) {
    stageTextFormat = LanguageManager::Instance()->GetWordUI(StageTextFormatId);
    enemyCountTextFormat = LanguageManager::Instance()->GetWordUI(EnemyCountTextFormatId);
    getCompanionTextFormat = LanguageManager::Instance()->GetWordUI(GetCompanionTextFormatId);
  }
  onBeginNewStage.AddListener([this](int) { UpdateStageUI(); });
  // The next-story label follows every change of the stage.
  onUpdateStage.AddListener([this](int) { UpdateNextStory(); });
  // A run that ends during a boss battle resumes defeated.
  onBeginBoss.AddListener([this](int) {
    // A dash still running would otherwise call SpeedDown in the middle of the boss battle.
    SceneTimerExtensions::SafeStopRoutine(dashRoutine);
    HeroDo(&Player::SpeedUp, false);
    if (battle && battle->background) battle->background->SpeedUp();
    // Only the saved flag is set; the member stays false, because IsBoss would otherwise turn
    // false as the battle begins. ClearStage takes the saved flag back.
    GameDataManager::GameData().isDefeated = true;
  });
}

// A full gauge alone is not enough: after a defeat the gauge stays full while normal enemies keep
// coming, and stage 1601 has no boss.
bool StageManager::IsBoss() const { return phaseCounter >= PhaseCount && !isDefeated && stageCounter <= StageLimit; }

int StageManager::PhaseCountNow() const { return IsBoss() ? phaseCounter : std::max(phaseCounter, 0); }

std::shared_ptr<const StageData> StageManager::GetStageData() { return GetStageData(stageCounter); }

// Keeps the last row found, so repeated calls for one stage search the sheet once. A failed lookup
// returns null and leaves the kept row as it was.
std::shared_ptr<const StageData> StageManager::GetStageData(int stage) {
  if (stage == cacheStage && cacheStageData) return cacheStageData;
  auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<StageData>(Const::StageDataSheet);
  auto row = FindStageData(rows, stage);
  if (!row) {
    platform::Log::Warning("No StageData covers stage {}", stage);
    return nullptr;
  }
  cacheStage = stage;
  cacheStageData = row;
  return row;
}

std::shared_ptr<const StageEnemyData> StageManager::GetStageEnemyData() { return GetStageEnemyData(stageCounter); }

std::shared_ptr<const StageEnemyData> StageManager::GetStageEnemyData(int stage) const {
  auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<StageEnemyData>(Const::StageEnemyDataSheet);
  auto row = FindStageEnemyData(rows, stage);
  if (!row) platform::Log::Warning("No StageEnemyData covers stage {}", stage);
  return row;
}

}  // namespace qv

namespace qv {

namespace {
// How long the hero runs at dash speed before SpeedDown.
constexpr float kFastDashSeconds = 1.75f;
}  // namespace

// clearedStageCount is the highest stage cleared, so with 10 stored, stage 10 counts as cleared
// and stage 11 as new.
bool StageManager::IsCleared() const { return GameDataManager::GameData().clearedStageCount >= stageCounter; }

bool StageManager::IsNewBoss() const { return IsBoss() && !IsCleared(); }

// Time since the last normal enemy spawned; InstantiateEnemy derives the next wait from it and the
// spawn sets it back to 0.
void StageManager::Update() { enemyTimer += platform::Time::deltaTime(); }

void StageManager::Start() {
  // The stored gauge is shown at once, without the count-up that UpdatePhaseText plays.
  for (auto& text : enemyCountTextArray)
    if (text) text->ChangeValue(enemyCountTextFormat, static_cast<float>(std::max(phaseCounter, 0)) / PhaseCount);
  // The scene's parts, set after creation, are put in their first state here.
  for (auto& parent : reincarnationButtonArray)
    if (parent) parent->SetActive(stageCounter >= ReincarnableStageCount);
  for (auto& panel : enemyInfoObjectArray)
    if (panel) panel->SetActive(false);
  for (auto& button : revengeButtonArray)
    if (button) button->gameObject().SetActive(false);
  for (auto& guide : revengeGuideArray)
    if (guide) guide->SetActive(false);
  for (auto& timer : bossTimerObjectArray)
    if (timer) timer->SetActive(false);
  if (auto* effect = retreatEffect.Get()) effect->SetActive(false);
  ShowRetreatButtons(false);
  ShowGauges(false);
  if (areaProgress) areaProgress->Initialize(stageCounter);
  // The first frame: the stored stage once the landscape is ready. The waiting frame's timer owns the check, so
  // a scene unloaded before the landscape is ready frees it with the timer.
  auto wait = std::make_shared<std::function<void()>>();
  *wait = [this, self = std::weak_ptr(wait)] {
    if (BackgroundManager* background = Background(); background && !background->IsInitialized()) {
      // The function holds itself only weakly, as a strong reference would keep it alive forever.
      // The lock succeeds because whoever is calling it, Start or the previous frame's timer,
      // still owns it.
      SceneTimerExtensions::CallWaitForOneFrame(this, [again = self.lock()] { (*again)(); });
      return;
    }
    // onBeginNewStage is not raised for the stored stage, so the stage label and buttons are
    // refreshed directly.
    onUpdateStage.Invoke(stageCounter);
    UpdateStageUI();
  };
  (*wait)();
}

// Switches the parent of each gauge text, so the whole gauge goes with it; a text without a parent
// is switched itself.
void StageManager::ShowGauges(bool show) {
  for (auto& text : enemyCountTextArray)
    if (text) {
      platform::Transform* parent = text->transform().parent();
      (parent ? parent->gameObject() : text->gameObject()).SetActive(show);
    }
}

// The gauge is shown as a fraction, 35 points as 0.35. An empty gauge is set at once, so a new
// stage does not count down from the old value.
void StageManager::UpdatePhaseText(int phase) {
  float value = static_cast<float>(phase) / PhaseCount;
  for (auto& text : enemyCountTextArray) {
    if (!text) continue;
    if (phase <= 0)
      text->ChangeValue(enemyCountTextFormat, value);
    else
      text->CountUpAnimation(enemyCountTextFormat, value, 0.5f);
  }
}

void StageManager::UpdateStageUI() {
  std::string label = platform::Format(stageTextFormat, stageCounter);
  for (auto& text : stageTextArray)
    if (text) text->SetText(label);
  const bool reincarnable = stageCounter >= ReincarnableStageCount;
  for (auto& parent : reincarnationButtonArray)
    if (parent) parent->SetActive(reincarnable);
  for (auto& effect : reincarnationEffectArray)
    if (effect) effect->SetActive(reincarnable);
}

// Enters the loop for the stored stage. It adds a click listener to each revenge button, so it
// should run once per scene.
void StageManager::BeginStage() {
  for (auto& button : revengeButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(isDefeated);
    button->onClick().AddListener([this] { Revenge(); });
  }
  for (auto& panel : enemyInfoObjectArray)
    if (panel) panel->SetActive(true);
  ShowGauges(!isDefeated);
  NextEnemy(true, false);
}

// A boss already beaten is approached at speed. Normal enemies and a revenge go on at once, while
// any other boss waits first: 0.25 seconds by default if cleared, 1 second if new.
void StageManager::NextEnemy(bool isFirst, bool isRevenge) {
  if (IsBoss() && IsCleared()) {
    HeroDo(&Player::SpeedUp, false);
    if (battle && battle->background) battle->background->SpeedUp();
  }
  if (!IsBoss() || isRevenge) {
    NextEnemyStep(isFirst);
    return;
  }
  // A second request replaces the waiting one, so the boss step does not run twice.
  SceneTimerExtensions::SafeStopRoutine(bossRoutine);
  bossRoutine = SceneTimerExtensions::CallWaitForSeconds(this, IsCleared() ? clearedBossInterval : NewBossInterval,
                                                         [this, isFirst] { NextEnemyStep(isFirst); });
}

void StageManager::NextEnemyStep(bool isFirst) {
  // A new boss is only announced here, through the events of UpdateStage. It is created later,
  // when OnEndBossAppear calls InstantiateEnemy.
  if (IsNewBoss()) {
    UpdateStage();
    return;
  }
  BackgroundManager* background = Background();
  // After an enemy of a cleared stage the landscape dashes and the hero speeds up for a moment;
  // otherwise the landscape makes its normal move.
  if (isFastEnemyDestroyed) {
    if (background) background->Dash();
    HeroDo(&Player::SpeedUp, true);
    SceneTimerExtensions::SafeStopRoutine(dashRoutine);
    dashRoutine =
        SceneTimerExtensions::CallWaitForSeconds(this, kFastDashSeconds, [this] { HeroDo(&Player::SpeedDown); });
  } else if (background) {
    background->NextEnemy();
  }
  // Set for the next step, not this one: the dash belongs to the way from this enemy to the
  // following one.
  isFastEnemyDestroyed = IsCleared();
  InstantiateEnemy(isFirst);
  // Comes after the dash has started, so that for a cleared boss the onBeginBoss listener can stop
  // the dash timer and the hero keeps his speed.
  UpdateStage();
}

void StageManager::InstantiateEnemy(bool isFirst) {
  if (IsBoss()) {
    InstantiateBoss();
    return;
  }
  // Boss mode ends only with the first enemy of a run; until then OnEnemyDestroyed asks for no
  // further enemies.
  if (isFirst) isBossMode = false;
  SceneTimerExtensions::SafeStopRoutine(spawnRoutine);
  // The wait is worked out now, from the time since the last spawn, while the stage and its row
  // are read when the wait is over.
  float wait = isFirst ? 0 : GameLogic::EnemyInterval(enemyTimer);
  spawnRoutine = SceneTimerExtensions::CallWaitForSeconds(this, wait, [this, isFirst] {
    enemyTimer = 0;
    EnemyManager* enemies = Enemies();
    if (!enemies) return;
    if (auto row = GetStageEnemyData())
      enemies->InstantiateEnemy(stageCounter, GameDataManager::GameData().reincarnationCount, *row, IsCleared(),
                                [this](Enemy&) { OnEnemyDestroyed(); });
    // The sub-enemies are started once, with the first enemy, and not again for each one that
    // follows.
    if (isFirst)
      enemies->InstantiateSubEnemy(
          stageCounter, [this](SubEnemy& sub) { OnSubEnemyDestroyed(sub.GetEnemyType() == EnemyType::Bonus); });
  });
}

// Adds points and the bonus to the gauge and starts the boss when it becomes full. A gauge already
// full ignores further points, so the boss is not started again.
void StageManager::AddPhase(int points) {
  if (phaseCounter >= PhaseCount) return;
  // Capped at 100: a gauge at 96 that gains 7 stops at 100 and the rest is lost.
  phaseCounter = std::min(phaseCounter + points + GameLogic::PhasePointBonus(), PhaseCount);
  UpdatePhaseText(phaseCounter);
  // The boss comes only when the full gauge makes one; at the last stage it fills and the enemies keep coming.
  if (!IsBoss()) return;
  DestroyAllEnemies();
  // A normal enemy still waiting to spawn would otherwise appear beside the boss.
  SceneTimerExtensions::SafeStopRoutine(spawnRoutine);
  // The flag goes up before NextEnemy, so enemies that report their end after this do not ask for
  // another enemy.
  if (!isBossMode) {
    isBossMode = true;
    NextEnemy(false, false);
  }
}

void StageManager::OnEnemyDestroyed() {
  FlyPoints(GameLogic::EnemyPoint(stageCounter), MaxNormalPointEffectCount);
  AddStatistic(StatisticsCategory::DestroyEnemy, 1);
  AddMission(MissionCategory::DestroyEnemy);
  // Read before AddPhase, to tell a gauge filled by this very enemy from one that was full
  // already.
  bool wasBoss = IsBoss();
  AddPhase(PhasePointEnemy);
  // AddPhase has already asked for the boss here, so a second request must not follow.
  if (!wasBoss && IsBoss()) return;
  if (!isBossMode) NextEnemy(false, false);
}

// Sub-enemies add 2 points to the gauge instead of 7 and never call NextEnemy, as only the main
// enemy's end drives the loop.
void StageManager::OnSubEnemyDestroyed(bool isBonus) {
  if (isBonus) {
    FlyPoints(GameLogic::SubBonusEnemyPoint(stageCounter), MaxPointEffectCount);
    AddStatistic(StatisticsCategory::DestroyPointEnemy, 1);
  } else {
    FlyPoints(GameLogic::SubEnemyPoint(stageCounter), MaxNormalPointEffectCount);
    AddStatistic(StatisticsCategory::DestroyEnemy, 1);
  }
  AddPhase(PhasePointSubEnemy);
}

// Shows the state of the gauge, or announces the boss. During a boss each call raises onBeginBoss
// again, with onBeginNewBoss after it for a stage not yet cleared.
void StageManager::UpdateStage() {
  if (!IsBoss()) {
    ShowGauges(!isDefeated);
    UpdatePhaseText(std::min(phaseCounter, PhaseCount));
    return;
  }
  ShowGauges(false);
  onBeginBoss.Invoke(stageCounter);
  if (IsNewBoss()) onBeginNewBoss.Invoke(stageCounter);
}

void StageManager::ClearStage() {
  GameData& data = GameDataManager::GameData();
  data.isDefeated = false;
  // Must come before IsNewBoss, which is false as long as the stage counts as defeated.
  isDefeated = false;
  // Must be read before the stage and the gauge change, since both decide the answer.
  bool wasNewBoss = IsNewBoss();
  // Stage 1600 leads to 1601, where the counter stays.
  if (stageCounter <= StageLimit) ++stageCounter;
  phaseCounter = 0;
  if (stageCounter == PresentStage && data.reincarnationCount == 0) SilentAddCostumeTicket();
  // After a new boss the flow stops here until the end of the stage-clear banner calls
  // OnEndStageClear; a stage cleared before moves on directly.
  if (wasNewBoss)
    onClearStage.Invoke();
  else
    NextStage();
  SetSkillRecoveryAllowed(true);
}

// Moves the progress bar and the listeners to the new stage, then begins it, after a story scene
// and the new-area dialog where they are due. Progress and unlocks are recorded without waiting
// for either.
void StageManager::NextStage() {
  auto previous = GetStageData(stageCounter - 1);
  auto next = GetStageData(stageCounter);
  if (areaProgress) areaProgress->ChangeStage(stageCounter);
  onUpdateStage.Invoke(stageCounter);
  GameData& data = GameDataManager::GameData();
  // Kept in a variable because clearedStageCount is raised further down, after the story scene and
  // the dialog have been chosen.
  bool notCleared = data.clearedStageCount < stageCounter;
  int stage = stageCounter;
  bool cutIn = CutInManager::CheckCutIn(stage, kStageCutIns);
  auto begin = [this] { BeginNextStage(); };
  if (previous && next && previous->areaId != next->areaId && notCleared) {
    std::shared_ptr<const AreaData> area;
    for (auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<AreaData>(Const::AreaDataSheet))
      if (row->id == next->areaId) area = row;
    // The new area's dialog; the stage begins when it closes (at once without the area's row).
    auto open = [area, next, begin] {
      if (area)
        NewAreaManager::ShowDialog(*area, *next, begin);
      else
        begin();
    };
    // The order is story scene, area dialog, stage: each gets the next as its callback, so a
    // callback that is not called would hold up the stage.
    if (cutIn)
      SceneTimerExtensions::CallWaitForSeconds(this, CutInWait, [this, stage, open] { PlayCutIn(stage, open); });
    else
      open();
  } else if (cutIn) {
    SceneTimerExtensions::CallWaitForSeconds(this, CutInWait, [this, stage, begin] { PlayCutIn(stage, begin); });
  } else {
    BeginNextStage();
  }
  if (notCleared) {
    // The stage just left is the one cleared: on reaching stage 11 the value becomes 10.
    data.clearedStageCount = stageCounter - 1;
    RaiseStatistic(StatisticsCategory::ClearedStage, stageCounter);
    AnalyticsManager::NewStage(data, stageCounter);
    CostumeManager* costumes = Neighbour(battle, &MainBattle::costumes);
    // The closet is shown when stage 101 is reached, with 100 cleared, and released at stage 201,
    // with 200 cleared.
    if (costumes && data.clearedStageCount == ClosetShowStageCount - 1)
      costumes->ShowCloset();
    else if (costumes && data.clearedStageCount == ClosetReleaseStageCount - 1)
      costumes->ReleaseCloset();
    // The quest mode opens: its button shows the description first.
    GameManager* driver = Neighbour(battle, &MainBattle::driver);
    if (driver && data.clearedStageCount == QuestReleaseStageCount - 1) driver->ReleaseQuestFirst();
  }
}

void StageManager::BeginNextStage() {
  // The listener added in Awake refreshes the stage label and the reincarnation buttons here.
  onBeginNewStage.Invoke(stageCounter);
  // The ticket given silently is counted up on screen when the next stage begins.
  if (std::exchange(ticketCountUpPending, false))
    if (CostumeTicketManager* tickets = Neighbour(battle, &MainBattle::costumeTickets)) tickets->LateAddCount();
  UpdateStage();
  if (GameDataManager::GameData().reincarnationCount == 0) {
    if (stageCounter == ReviewStage) ReviewRequestDialogManager::ShowDialog();
    // The present notice; once it closes, the guided tutorial leads to the outfit gacha.
    if (stageCounter == PresentStage)
      PresentDialogManager::ShowDialog([battle = battle] {
        if (TutorialManager* tutorial = Neighbour(battle, &MainBattle::tutorial)) tutorial->BeginCostumeGacha();
      });
  }
  // Reaching stage 1601 tells the player that the limit is reached; enemies still come, but no
  // boss.
  if (stageCounter == StageLimitMax) StageLimitDialogManager::ShowDialog();
  // Counts as the first enemy, so it spawns without a wait, ends boss mode and starts the
  // sub-enemies.
  NextEnemy(true, false);
}

void StageManager::UpdateNextStory() const {
  if (NextStory* label = Neighbour(battle, &MainBattle::nextStory))
    label->UpdateUI(CutInManager::GetNextStoryCutIn(stageCounter));
}

void StageManager::PlayCutIn(int stage, std::function<void()> end) {
  CutInManager::ShowScene(
      stage,
      [this, end = std::move(end)] {
        // The label is refreshed once the scene has ended, before the flow goes on, so it can move
        // to the next story.
        UpdateNextStory();
        if (end) end();
      },
      kStageCutIns);
}

void StageManager::SilentAddCostumeTicket() {
  CostumeTicketManager* tickets = Neighbour(battle, &MainBattle::costumeTickets);
  // Without a ticket manager nothing is given, and no count-up is left pending for BeginNextStage.
  if (!tickets) return;
  tickets->SilentAddCount(1);
  ticketCountUpPending = true;
}

void StageManager::DestroyAllEnemies() const {
  if (EnemyManager* enemies = Enemies()) enemies->AllDestroy();
}

void StageManager::DestroyEnemy() const {
  if (EnemyManager* enemies = Enemies()) enemies->DestroyEnemy();
}

void StageManager::FlyPoints(const InfiniteFloat& points, int maxEffects) const {
  PointEffectManager* effects = Neighbour(battle, &MainBattle::pointEffects);
  if (!effects) return;
  // The context can be used directly here, because the point effects were found through it.
  // Without enemies the effects start from a default position.
  const EnemyManager* enemies = battle->enemies.Get();
  const platform::Vector3 from = enemies ? enemies->slotPositions[EnemyManager::NormalSlot] : platform::Vector3();
  effects->AddPoint(from, points, maxEffects, false);
}

void StageManager::AddMission(MissionCategory category) const {
  if (MissionManager* missions = Neighbour(battle, &MainBattle::missions)) missions->AddMissionCount(category);
}

// Without a driver in the context no reincarnation can be running, so the answer is false.
bool StageManager::IsReincarnationing() const {
  const GameManager* driver = Neighbour(battle, &MainBattle::driver);
  return driver && driver->reincarnation() != ReincarnationState::None;
}

void StageManager::SetSkillRecoveryAllowed(bool allowed) const {
  SpecialItemManager* items = Neighbour(battle, &MainBattle::specialItems);
  if (!items) return;
  if (allowed)
    items->EnableSkillRecovery();
  else
    items->DisableSkillRecovery();
}

void StageManager::AddStatistic(StatisticsCategory category, int amount) {
  CountStatistic(battle.get(), category, InfiniteFloat(static_cast<float>(amount), 0));
}

void StageManager::RaiseStatistic(StatisticsCategory category, int atLeast) {
  ReplaceMaxStatistic(battle.get(), category, atLeast);
}

}  // namespace qv
