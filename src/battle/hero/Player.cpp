/*
 * Runs the main-stage hero: turns touches, the shot button and the auto tap into shots, and
 * carries skills, levels, sleep, defeat and costumes. Start wears the saved costume, sets up the
 * skill rows and then the hero's level row, whose callback unlocks skills and raises Mibo's look.
 * While a state flag blocks action, Update does nothing but forget lifted fingers. Skill buttons
 * call the Begin and End pairs, which must put up and take down the same modifier. Death runs from
 * Dead through OnEndDefeat, Restart and OnEndRestart, the last giving control back.
 */
#include "battle/hero/Player.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/enemy/Enemy.h"
#include "battle/skill/Skill.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "currency/PointManager.h"
#include "growth/costume/CostumeManager.h"
#include "platform/input/Input.h"
#include "platform/io/Resources.h"
#include "platform/render/Particles.h"
#include "presentation/menu/MenuManager.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {

using namespace qv::platform;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

using PlayerShots::CameraTrigger;
using PlayerShots::PlayVoice;

}  // namespace

const std::array<Player::SkillSlot, 6>& Player::SkillSlots() {
  // The order runs from the highest look to the lowest, and OnUpgradeMibo depends on it: when one
  // step crosses several thresholds, the first Upgrade sets the highest look and Mibo ignores the
  // lower ones after it. Sorted the other way, each look would be asked for in turn.
  static const std::array<SkillSlot, 6> slots{{
      {Cutter, Const::SkillLockLevelCutter, MiboState::Cutter, MissionCategory::SkillCutter},
      {PointUp, Const::SkillLockLevelPointUp, MiboState::PointUp, MissionCategory::SkillPointUp},
      {Critical, Const::SkillLockLevelCritical, MiboState::Critical, MissionCategory::SkillCritical},
      {PowerUp, Const::SkillLockLevelPowerUp, MiboState::PowerUp, MissionCategory::SkillPowerUp},
      {MachineGun, Const::SkillLockLevelMachineGun, MiboState::MachineGun, MissionCategory::SkillMachineGun},
      {Laser, Const::SkillLockLevelLaser, MiboState::Laser, MissionCategory::SkillLaser},
  }};
  return slots;
}

void Player::Awake() {
  if (CheckInstance()) return;
  // While asleep the hero's sleeping bonuses follow their factors.
  subscriptions.push_back(GameLogic::OnUpdateSleepingDuringCompanionsPowerUpMagnification().Assign(
      [this] { RegisterSleepFactor(PowerUpCategory::CompanionsPower); }));
  subscriptions.push_back(GameLogic::OnUpdateSleepingPointUpMagnification().Assign(
      [this] { RegisterSleepFactor(PowerUpCategory::AllPoint); }));
}

void Player::OnDestroy() {
  subscriptions.clear();
  PlayerParent<Player>::OnDestroy();
}

void Player::Start() {
  PlayerParent<Player>::Start();
  ChangeCostume(GameDataManager::GameData().costumeId, true, false);
  // The skill rows come before the hero row: they are locked at their thresholds here, and the
  // hero row's start-up then unlocks those the saved level has reached.
  InitializeSkills();
  InitializeHeroRow();
  InitializeUpCount();
  if (battle && battle->specialItems) battle->specialItems->OnCheckSkill();
}

// ---- the input loop ----

void Player::Update() {
  float dt = Time::deltaTime();
  const auto& touches = Input::Touches();
  if (!IsActionable()) {
    // A finger lifted while input is blocked is forgotten all the same, so no held shot outlives it.
    for (const Touch& touch : touches)
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) taps.Ended(touch.fingerId);
    return;
  }
  if (shotIntervalTimer < 1) shotIntervalTimer += dt;
  // The timer stops growing at SleepTime, so BeginSleep runs once per nap, until ResetSleep sets
  // it back to 0.
  if (isSleepable && sleepTimer < Const::SleepTime) {
    sleepTimer += dt;
    if (sleepTimer >= Const::SleepTime) BeginSleep();
  }
  if (isEnableAutoTap) {
    autoTapTimer += dt;
    if (autoTapTimer >= autoTapInterval) {
      // Subtracting keeps the remainder: with an interval of 0.1, a timer of 0.13 goes on from
      // 0.03, so the average rate holds. At most one automatic shot is fired per frame.
      autoTapTimer -= autoTapInterval;
      LongTapShot(GetMiboPower());
    }
  }
  taps.Tick(dt);
  for (const Touch& touch : touches) {
    // A touch must pass CheckShotTap before the tracker hears of it, so a finger it turns down
    // can't become a held shot.
    if (touch.phase == TouchPhase::Began && CheckShotTap(touch.position)) {
      if (taps.Began(touch.fingerId)) FreeShot(GetMiboPower(), {touch.position.x, touch.position.y, 0});
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      taps.Ended(touch.fingerId);
    }
  }
  if (taps.Hold(dt, GameLogic::RandomShotAttackSpeed(shotInterval))) LongTapShot(GetMiboPower());
}

void Player::OnDownShot() {
  auto& list = taps.tapFingerIdList;
  // The button acts as a finger with a reserved id, added once however many presses arrive. It
  // goes into the list before the checks below, so a press during the cooldown fires nothing
  // itself but stays listed as held until OnUpShot.
  if (std::find(list.begin(), list.end(), TapTracker::ShotButtonFingerId) == list.end())
    list.push_back(TapTracker::ShotButtonFingerId);
  if (!IsActionable() || !taps.TryCooldown()) return;
  RandomShot(GetMiboPower());
  CountTapAttack();
}

void Player::OnUpShot() { taps.Ended(TapTracker::ShotButtonFingerId); }

void Player::BeginAutoTap() {
  autoTapTimer = 0;
  isEnableAutoTap = true;
}

// ---- sleep ----

void Player::BeginSleep() {
  if (spriteAnimator)
    spriteAnimator->SetTrigger(GameDataManager::GameData().costumeId == Const::DefaultCostumeId ? "Sleep"
                                                                                                : "SleepAvatar");
  RegisterSleepFactor(PowerUpCategory::CompanionsPower);
  RegisterSleepFactor(PowerUpCategory::AllPoint);
}

// Called when a nap begins and whenever a factor changes. Changes while awake are ignored, as the
// next nap reads the factor afresh; changes during a nap overwrite the earlier value under the
// same executor and id.
void Player::RegisterSleepFactor(PowerUpCategory category) {
  if (!IsSleeping()) return;
  InfiniteFloat factor = category == PowerUpCategory::CompanionsPower
                             ? GameLogic::SleepingDuringCompanionsPowerUpMagnification()
                             : GameLogic::SleepingPointUpMagnification();
  if (factor > 0.0f) GameLogic::PowerUp(PowerUpExecutor::Player, 1, PowerUpState::Overwrite, category, factor);
}

void Player::ResetSleep() {
  // Asked before the timer is cleared, so the answer is still that of the nap now ending.
  if (IsSleeping()) {
    GameLogic::PowerDown(PowerUpExecutor::Player, 1, PowerUpCategory::CompanionsPower);
    GameLogic::PowerDown(PowerUpExecutor::Player, 1, PowerUpCategory::AllPoint);
  }
  sleepTimer = 0;
}

// ---- state ----

bool Player::IsActionable() const {
  // One flag is enough to block shooting, the auto tap and the sleep clock, because Update asks
  // here before it touches any of them.
  return !isReincarnationing && !isDead && !isBeforeDead && !isRetreating && !isGettingCompanion && isInitialized;
}

void Player::SetIsGettingCompanion(bool getting) {
  isGettingCompanion = getting;
  if (getting) OnResetTapping();
}

int Player::GetMiboLevel() const { return upgradeMibo ? upgradeMibo->Level() : GameDataManager::GameData().miboLevel; }

// Without a level row the power comes from the saved level, raised to at least 1 so the attack
// formula isn't handed a 0.
InfiniteFloat Player::GetMiboPower() const {
  return upgradeMibo ? upgradeMibo->GetStatus() : GameLogic::PlayerAttack(std::max(1, GetMiboLevel()));
}

std::array<UpgradeParent*, 7> Player::Rows() const {
  return {upgradeMibo.Get(),  upgradePowerUp.Get(), upgradePointUp.Get(), upgradeMachineGun.Get(),
          upgradeLaser.Get(), upgradeCutter.Get(),  upgradeCritical.Get()};
}

UpgradeSkill* Player::SkillRow(SkillId id) const {
  switch (id) {
    case Laser:
      return upgradeLaser.Get();
    case MachineGun:
      return upgradeMachineGun.Get();
    case PowerUp:
      return upgradePowerUp.Get();
    case Critical:
      return upgradeCritical.Get();
    case PointUp:
      return upgradePointUp.Get();
    case Cutter:
      return upgradeCutter.Get();
  }
  return nullptr;
}

InfiniteFloat Player::SkillStatus(SkillId id) const {
  UpgradeSkill* row = SkillRow(id);
  return row ? row->GetStatus() : InfiniteFloat::Zero();
}

// ---- the rows ----

void Player::RowChecks(UpgradeParent* row) {
  // The callbacks can outlive the row or the hero, so they hold Refs and test them on each call. A
  // cost change redraws the row and checks it against the points owned; a change of points only
  // needs the check, with the new amount handed in.
  Ref<UpgradeParent> ref(row);
  auto refresh = [ref, self = Ref<Player>(this)] {
    if (!ref || !self) return;
    ref->UpdateUI();
    ref->CheckUpgrade(self->OwnPoint());
  };
  subscriptions.push_back(GameLogic::OnUpdatePlayerUpgradeCost().Subscribe(refresh));
  if (battle && battle->points)
    battle->points->OnUpdatePoint().AddListener([ref](InfiniteFloat own) {
      if (ref) ref->CheckUpgrade(own);
    });
}

void Player::InitializeSkills() {
  GameData& data = GameDataManager::GameData();
  struct SkillRowSetup {
    SkillId id;
    int level;
    UpgradeParent::StatusFunc status;
    UpgradeParent::CostFunc cost;
  };
  const SkillRowSetup rows[] = {
      {PowerUp, data.buffSkillPowerUpLevel, GameLogic::PlayerBuffSkillPowerUp, GameLogic::PlayerBuffSkillPowerUpCost},
      {PointUp, data.buffSkillPointUpLevel, GameLogic::PlayerBuffSkillPointUp, GameLogic::PlayerBuffSkillPointUpCost},
      {MachineGun, data.skillMachineGunLevel, GameLogic::PlayerSkillMachineGun, GameLogic::PlayerSkillMachineGunCost},
      {Laser, data.skillLaserLevel, GameLogic::PlayerSkillLaser, GameLogic::PlayerSkillLaserCost},
      {Cutter, data.skillCutterLevel, GameLogic::PlayerSkillCutter, GameLogic::PlayerSkillCutterCost},
      {Critical, data.buffSkillCriticalLevel, GameLogic::PlayerBuffSkillCritical,
       GameLogic::PlayerBuffSkillCriticalCost},
  };
  Ref<Player> self(this);
  auto call = [self](void (Player::*op)()) {
    return [self, op] {
      if (self) (self.Get()->*op)();
    };
  };
  if (Skill* b = SkillButton(PowerUp))
    b->Initialize(GameLogic::SkillPowerUpEffectiveTime(), call(&Player::BeginBuffSkillPowerUp),
                  call(&Player::EndBuffSkillPowerUp));
  if (Skill* b = SkillButton(PointUp))
    b->Initialize(GameLogic::SkillPointUpEffectiveTime(), call(&Player::BeginBuffSkillPointUp),
                  call(&Player::EndBuffSkillPointUp));
  if (Skill* b = SkillButton(MachineGun))
    b->Initialize(Const::SkillMachineGunEffectiveTime, call(&Player::BeginSkillMachineGun),
                  call(&Player::EndSkillMachineGun));
  // The laser gets no duration and no end callback, as it is a single shot per press.
  if (Skill* b = SkillButton(Laser)) b->Initialize(call(&Player::SkillLaserShot));
  if (Skill* b = SkillButton(Cutter))
    b->Initialize(Const::SkillCutterEffectiveTime, call(&Player::BeginSkillCutter), call(&Player::EndSkillCutter));
  if (Skill* b = SkillButton(Critical))
    b->Initialize(GameLogic::SkillCriticalUpEffectiveTime(), call(&Player::BeginBuffSkillCritical),
                  call(&Player::EndBuffSkillCritical));

  for (const SkillRowSetup& setup : rows) {
    UpgradeSkill* row = SkillRow(setup.id);
    if (!row) continue;
    row->Initialize(setup.id, setup.level, setup.status, setup.cost,
                    [self](bool isInitialize, int, int, InfiniteFloat) {
                      if (self) self->OnUpgradeSkill(isInitialize);
                    });
    // The lock level is taken from the slot table, so the row and OnUpgradeMibo open the skill at
    // the same hero level.
    for (const SkillSlot& slot : SkillSlots())
      if (slot.id == setup.id) row->SetLevelLock(slot.threshold);
    if (setup.id == Critical) row->SetLevelLimit(Const::UpgradeCriticalLevelLimit);
    RowChecks(row);
  }
  auto updateTime = [self](SkillId id, float (*time)()) {
    return [self, id, time] {
      if (self)
        if (Skill* b = self->SkillButton(id)) b->UpdateEffectiveTime(time());
    };
  };
  subscriptions.push_back(GameLogic::OnUpdateSkillPowerUpEffectiveTime().Subscribe(
      updateTime(PowerUp, GameLogic::SkillPowerUpEffectiveTime)));
  subscriptions.push_back(GameLogic::OnUpdateSkillPointUpEffectiveTime().Subscribe(
      updateTime(PointUp, GameLogic::SkillPointUpEffectiveTime)));
  subscriptions.push_back(GameLogic::OnUpdateSkillCriticalUpEffectiveTime().Subscribe(
      updateTime(Critical, GameLogic::SkillCriticalUpEffectiveTime)));
  auto refresh = [self](SkillId id) {
    return [self, id] {
      if (self)
        if (UpgradeSkill* row = self->SkillRow(id)) row->UpdateUI();
    };
  };
  subscriptions.push_back(GameLogic::OnUpdateSkillPointUp().Subscribe(refresh(PointUp)));
  subscriptions.push_back(GameLogic::OnUpdateSkillMachineGun().Subscribe(refresh(MachineGun)));
  subscriptions.push_back(GameLogic::OnUpdateSkillLaser().Subscribe(refresh(Laser)));
  subscriptions.push_back(GameLogic::OnUpdateSkillCutter().Subscribe(refresh(Cutter)));
}

void Player::OnUpgradeSkill(bool isInitialize) {
  // Setting up the rows reaches this callback too; leaving early keeps start-up free of effects
  // and sounds.
  if (isInitialize) return;
  InstantiateReinforceEffect();
  PlayerShots::PlaySE(SkillUpSE);
}

void Player::InitializeHeroRow() {
  if (!upgradeMibo) {
    // With no level row the unlocks still have to happen: starting from 0 makes the thresholds up
    // to the saved level count as crossed.
    OnUpgradeMibo(true, 0, std::max(1, GameDataManager::GameData().miboLevel));
    return;
  }
  Ref<Player> self(this);
  upgradeMibo->statusType = StatusType::Int;
  upgradeMibo->Initialize(
      1, std::max(1, GameDataManager::GameData().miboLevel), [](int level) { return GameLogic::PlayerAttack(level); },
      GameLogic::PlayerAttackCost,
      [self](bool isInitialize, int from, int to, InfiniteFloat) {
        if (self) self->OnUpgradeMibo(isInitialize, from, to);
      });
  upgradeMibo->AutoUpdate();
  Ref<UpgradeParent> row(upgradeMibo.Get());
  subscriptions.push_back(GameLogic::OnUpdatePlayerAttack().Subscribe([row] {
    if (row) row->UpdateUI();
  }));
  RowChecks(upgradeMibo.Get());
}

void Player::OnUpgradeMibo(bool isInitialize, int fromLevel, int toLevel) {
  // At start-up the skill buttons are all switched off first, and the loop below switches on those
  // the level has reached.
  if (isInitialize) {
    if (mibo) mibo->Upgrade(MiboState::Default, false);
    if (battle)
      for (const auto& button : battle->skills)
        if (button) button->SetInteractable(false, true);
  } else if (fromLevel == 1 && toLevel > fromLevel && battle && battle->menu && battle->menu->tutorial &&
             battle->menu->tutorial->Type() == TutorialType::UpgradeMiboUpgradeButton) {
    // The tutorial moves on at the first upgrade from level 1, whatever the size of the step.
    battle->menu->tutorial->ShowGuid(TutorialType::UpgradeMiboMenuCloseButton, false);
  }
  // Read before ReplaceMaxStatistic runs below; afterwards the record would already include this
  // level and the evolution scene would never be shown.
  float bestLevel = StatisticOf(battle.get(), StatisticsCategory::MaxMiboLevel).ToFloat();
  for (const SkillSlot& slot : SkillSlots()) {
    // A threshold counts when the step passes it: 50 is crossed from 49 to 50 or from 1 to 60, but
    // not from 50 to 51.
    if (!(fromLevel < slot.threshold && slot.threshold <= toLevel)) continue;
    if (UpgradeSkill* row = SkillRow(slot.id)) row->Unlock();
    // With a record of 120, crossing 100 again swaps the look without the evolution scene, while
    // crossing 170 shows it.
    if (mibo) mibo->Upgrade(slot.look, !isInitialize && bestLevel < static_cast<float>(slot.threshold));
    if (Skill* button = SkillButton(slot.id)) button->SetInteractable(true, isInitialize);
    if (slot.id == Critical && shintoAltarManager) shintoAltarManager->UpdateSkillLevel(1);
  }
  ReplaceMaxStatistic(battle.get(), StatisticsCategory::MaxMiboLevel, toLevel);
  if (reincarnationMibo) reincarnationMibo->UpdateLevel(toLevel);
  if (!isInitialize) {
    InstantiateReinforceEffect();
    PlayerShots::PlaySE(SkillUpSE);
  }
}

void Player::InitializeUpCount() {
  int stored = static_cast<int>(UpCountType::One);
  try {
    stored = LoadFromAnyGeneration<int>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                        Const::PlayerUpCountTag, stored);
  } catch (const std::exception& e) {
    Log::Warning("The up-count choice could not be read: {}", e.what());
  }
  // A failed read has left the choice at One by now. A stored number outside 0 to 2 becomes 0, so
  // a damaged save can't reach the cast below.
  if (stored < 0 || stored > 2) stored = 0;
  auto choice = static_cast<UpCountType>(stored);
  if (!upCountToggleGroup) {
    ChangeUpgradeUpCount(choice);
    return;
  }
  Ref<Player> self(this);
  upCountToggleGroup->Initialize(choice, [self](UpCountType type) {
    if (self) self->ChangeUpgradeUpCount(type);
  });
}

void Player::ChangeUpgradeUpCount(UpCountType type) {
  try {
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::PlayerUpCountTag, static_cast<int>(type));
  } catch (const std::exception& e) {
    Log::Warning("The up-count choice could not be stored: {}", e.what());
  }
  int n = UpCountTypeExtension::ToUpCount(type);
  InfiniteFloat own = OwnPoint();
  for (UpgradeParent* row : Rows()) {
    if (!row) continue;
    row->SetUpCount(n);
    row->UpdateUI();
    row->CheckUpgrade(own);
  }
}

// ---- skills ----

void Player::StartSkill(MissionCategory mission) {
  PlayVoice(voiceListSkill);
  // A skill wakes the hero, so the sleeping bonuses are taken down before the skill puts up its
  // own modifier.
  ResetSleep();
  if (spriteAnimator) spriteAnimator->SetTrigger("Skill");
  AddStatistics(StatisticsCategory::Skill);
  AddMissionCount(mission);
}

InfiniteFloat Player::OwnPoint() const {
  return battle && battle->points ? battle->points->OwnPoint() : InfiniteFloat::Zero();
}

InfiniteFloat Player::CompanionsPower() const {
  return battle && battle->companions ? battle->companions->GetCompanionsPower() : InfiniteFloat::Zero();
}

Skill* Player::SkillButton(SkillId id) const {
  // Ids count from 1 and the array from 0, hence the shift.
  return battle ? battle->skills[static_cast<std::size_t>(id - 1)].Get() : nullptr;
}

void Player::AddStatistics(StatisticsCategory category) {
  CountStatistic(battle.get(), category, InfiniteFloat::One());
}

void Player::BeginBuffSkillPowerUp() {
  StartSkill(MissionCategory::SkillPowerUp);
  PlayerShots::PlaySE(SkillPowerUpSE);
  // Executor, id 1 and category together name the modifier; EndBuffSkillPowerUp has to pass the
  // same three to remove it. The status is read at this moment, so an upgrade bought while the
  // skill runs counts from the next use.
  GameLogic::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::PlayerPower,
                     SkillStatus(PowerUp));
  Show(skillEffectPowerUp, true);
}

void Player::EndBuffSkillPowerUp() {
  GameLogic::PowerDown(PowerUpExecutor::PlayerSkill, 1, PowerUpCategory::PlayerPower);
  Show(skillEffectPowerUp, false);
}

void Player::BeginBuffSkillPointUp() {
  StartSkill(MissionCategory::SkillPointUp);
  PlayerShots::PlaySE(SkillPowerUpSE);
  GameLogic::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint,
                     SkillStatus(PointUp));
  Show(skillEffectPointUp, true);
}

void Player::EndBuffSkillPointUp() {
  GameLogic::PowerDown(PowerUpExecutor::PlayerSkill, 1, PowerUpCategory::EnemyDamagePoint);
  Show(skillEffectPointUp, false);
}

void Player::BeginBuffSkillCritical() {
  StartSkill(MissionCategory::SkillCritical);
  GameLogic::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::Critical,
                     SkillStatus(Critical));
  if (shintoAltarManager) shintoAltarManager->BeginSkill();
}

void Player::EndBuffSkillCritical() {
  if (shintoAltarManager) shintoAltarManager->EndSkill();
  GameLogic::PowerDown(PowerUpExecutor::PlayerSkill, 1, PowerUpCategory::Critical);
}

void Player::BeginSkillMachineGun() {
  StartSkill(MissionCategory::SkillMachineGun);
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySELoop(MachineGunLoopSE);
  for (auto& flash : skillEffectMussleFlashArray) Show(flash, true);
  if (mibo) mibo->SkillMachineGun();
  // BeginRetreat reads this flag to know whether the skill has to be cut short.
  isMachineGunRunning = true;
  SceneTimerExtensions::SafeStopRoutine(machineGunTimer);
  machineGunTimer = SceneTimerExtensions::CallTimer(this, Const::SkillMachineGunEffectiveTime, machineGunInterval,
                                                    [this](int) { MachineGunVolley(); });
}

void Player::MachineGunVolley() {
  // Worked out anew for each volley, so a level gained while the gun runs counts at once. Each
  // flash object serves as a muzzle and gives one bullet from its position; empty entries give
  // none.
  InfiniteFloat power = GetMiboPower() * SkillStatus(MachineGun);
  for (auto& flash : skillEffectMussleFlashArray) {
    if (!flash) continue;
    if (Bullet* b = CreateBullet(machineGunBulletTemplate.Get(), flash->transform().position()))
      b->Initialize(power, bulletInitializeInfoMachineGun, false);
  }
}

void Player::EndSkillMachineGun() {
  isMachineGunRunning = false;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->StopSELoop(MachineGunLoopSE);
  SceneTimerExtensions::SafeStopRoutine(machineGunTimer);
  for (auto& flash : skillEffectMussleFlashArray) Show(flash, false);
}

void Player::SkillLaserShot() {
  StartSkill(MissionCategory::SkillLaser);
  PlayerShots::PlaySE(LaserSE);
  if (mibo) mibo->SkillLaser();
  // The laser's power comes from the companions, not the hero: a companions' power of 1000 and a
  // status of 2 give 2000, and with no companion manager the result is zero.
  InfiniteFloat companions = CompanionsPower();
  if (Bullet* b = CreateBullet(laserTemplate.Get(), transform().position())) {
    // Kept so BeginRetreat can tell whether the laser is still out. As a child of the hero it
    // moves with him.
    laserBullet = b;
    b->transform().SetParent(&transform());
    b->Initialize(companions * SkillStatus(Laser), bulletInitializeInfoLaser, false);
  }
}

void Player::BeginSkillCutter() {
  StartSkill(MissionCategory::SkillCutter);
  Show(skillEffectCutterLaunch, true);
  float startAngle = Random::Range(0.0f, 2 * Mathf::PI);
  // A full turn is the same direction as 0, so the upper end of the range is folded back to keep
  // the angle below one turn.
  if (startAngle >= 2 * Mathf::PI) startAngle = 0;
  float speed = bulletInitializeInfoCutter.velocity.Magnitude();
  InfiniteFloat companions = CompanionsPower();
  // Fixed when the skill starts and captured by the timer, unlike the machine gun's, so upgrades
  // during the run don't change it. With hero 100, companions 300 and status 2, each cutter
  // carries 800.
  InfiniteFloat power = (GetMiboPower() + companions) * SkillStatus(Cutter);
  // The aim until an enemy is found. Later the last enemy's position stays in use when none can be
  // attacked.
  cutterTarget = {3, 0, 0};
  SceneTimerExtensions::SafeStopRoutine(cutterTimer);
  Ref<Player> self(this);
  cutterTimer = SceneTimerExtensions::CallWaitForSeconds(this, cutterDelay, [self, startAngle, speed, power] {
    if (!self) return;
    Player* p = self.Get();
    // The same handle now holds the repeating timer, so EndSkillCutter stops the skill during the
    // delay as well as during the launches.
    p->cutterTimer = SceneTimerExtensions::CallTimer(
        p, Const::SkillCutterEffectiveTime, p->cutterInterval, [self, startAngle, speed, power](int) {
          if (!self) return;
          Player* hero = self.Get();
          if (hero->battle && hero->battle->enemies)
            if (EnemyParent* enemy = hero->battle->enemies->GetAttackableEnemy(hero->transform().position()))
              hero->cutterTarget = enemy->transform().position();
          float turn = Random::Range(0.0f, CutterTurnShare * 2 * Mathf::PI);
          float distance = Random::Range(CutterDistanceMin, CutterDistanceMax);
          auto launch = ShotGeometry::CutterApproach({hero->cutterTarget.x, hero->cutterTarget.y}, speed, startAngle,
                                                     turn, distance);
          Bullet* b = hero->CreateBullet(hero->cutterBulletTemplate.Get(), {launch.position.x, launch.position.y, 0});
          if (!b) return;
          for (Transform* child : b->transform().children())
            if (auto* trail = child->gameObject().GetComponent<TrailRenderer>()) {
              // Wipes the trail after the bullet has been placed, so no streak is drawn from where
              // it was before. Only the first child with a trail is handled.
              trail->Clear();
              break;
            }
          b->Initialize(power, hero->bulletInitializeInfoCutter, {launch.velocity.x, launch.velocity.y, 0}, false);
        });
  });
}

void Player::EndSkillCutter() {
  SceneTimerExtensions::SafeStopRoutine(cutterTimer);
  Show(skillEffectCutterLaunch, false);
}

void Player::ImmidiateEndSkill() {
  for (SkillId id : {PowerUp, PointUp, MachineGun, Laser, Cutter, Critical}) {
    if (Skill* button = SkillButton(id)) {
      button->ImmidiateEnd();
      button->SetInteractable(false, false);
    }
  }
}

void Player::RestartSkill() {
  int level = GetMiboLevel();
  for (SkillId id : {Cutter, PointUp, Critical, PowerUp, MachineGun, Laser}) {
    Skill* button = SkillButton(id);
    if (!button) continue;
    for (const SkillSlot& slot : SkillSlots())
      if (slot.id == id && level >= slot.threshold) button->Restart(button->IsInteractable());
  }
}

// ---- life and death ----

void Player::OnTriggerEnter2D(Collider2D& other) {
  // Outside a boss battle touching an enemy does nothing, and without a stage to ask the hero
  // can't be killed here.
  if (isDead || !battle || !battle->stage || !battle->stage->IsBoss()) return;
  if (!other.gameObject().GetComponentInParent<Enemy>()) return;
  // While the last-chance bomb is offered, the player's answer decides.
  if (isBeforeDead) return;
  InstantiateBossAttackHitEffect(other);
  Dead();
}

void Player::DeadPrev() {
  // A waiting state between life and death: input is blocked and skills are ended, but the stage
  // isn't told of a defeat until Dead runs.
  isBeforeDead = true;
  OnResetTapping();
  ImmidiateEndSkill();
}

void Player::Dead() {
  PlayVoice(voiceListDamage);
  isBeforeDead = false;
  // Set before the stage is told, so input is off and a second contact is ignored whatever Defeat
  // sets going. The Hit trigger below starts the chain of clips whose end leads to OnEndDefeat.
  isDead = true;
  OnResetTapping();
  if (battle && battle->stage) battle->stage->Defeat();
  if (spriteAnimator) spriteAnimator->SetTrigger("Hit");
  CameraTrigger("Shake");
}

void Player::OnEndDefeat() {
  PlayerShots::PlaySE(PlayerDownSE);
  if (battle && battle->stage) battle->stage->EndDefeat();
  CameraTrigger("Pitching");
  if (battle && battle->costumes) battle->costumes->Enable();
}

// Starts only the animations; isDead stays true until OnEndRestart, so the hero can't shoot while
// getting up.
void Player::Restart() {
  if (animator) animator->SetTrigger("Restart");
  if (spriteAnimator) spriteAnimator->SetTrigger("Restart");
}

void Player::OnEndRestart() {
  isDead = false;
  if (battle && battle->stage) battle->stage->BeginRestart();
  RestartSkill();
  ResetSleep();
}

void Player::BeginRetreat() {
  PlayerShots::PlaySE(PlayerShots::DashSE);
  PlayVoice(voiceListRetreat);
  isRetreating = true;
  // The fingers down now are lifted after the retreat has begun: forget them, so no held shot follows it.
  OnResetTapping();
  ResetSleep();
  if (spriteAnimator) spriteAnimator->SetTrigger("Retreat");
  // Of the skills only a running machine gun or a laser still out is cut short here; the buffs and
  // the cutter are left running.
  if (isMachineGunRunning)
    if (Skill* button = SkillButton(MachineGun)) button->ImmidiateEnd();
  if (laserBullet && laserBullet->gameObject().activeInHierarchy())
    if (Skill* button = SkillButton(Laser)) button->ImmidiateEnd();
}

void Player::GetCompanion() {
  PlayerShots::PlaySE(PlayerShots::ThrowSE, 1);
  if (spriteAnimator) spriteAnimator->SetTrigger("GetCompanion");
}

void Player::AnimationGlad() {
  // The sprite controller lets Glad interrupt Sleep and then settles in Idle, which would leave
  // the sprite awake while the sleeping bonuses still run.
  if (!IsSleeping() && spriteAnimator) spriteAnimator->SetTrigger("Glad");
}

void Player::OnClear() {
  AnimationGlad();
  PlayVoice(voiceListClear);
}

void Player::Begin() {
  if (animator) animator->SetTrigger("Begin");
  if (spriteAnimator) spriteAnimator->SetTrigger("Start");
}

void Player::Reincarnation() {
  isReincarnationing = true;
  if (reincarnationMibo) reincarnationMibo->Reincarnation();
}

void Player::InstantiateReinforceEffect() {
  if (reinforceEffectTemplate) Instantiate(reinforceEffectTemplate.Get(), &transform());
}

// ---- costumes ----

void Player::ChangeCostume(int id, bool isInitialize, bool isQuest) {
  // An unknown id changes nothing but the log. Headgear and body rows take separate paths, because
  // one of each is worn at once.
  std::shared_ptr<const CostumeData> row;
  for (const auto& r : SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
    if (r->id == id) row = r;
  if (!row) {
    Log::Warning("Player: no costume {}", id);
    return;
  }
  if (row->isHeadgear)
    ChangeCostumeHeadgear(row, isInitialize);
  else
    ChangeCostumeBody(row, isInitialize, isQuest);
}

void Player::ApplyCostumeModifier(PowerUpExecutor executor, const std::shared_ptr<const CostumeData>& previous,
                                  const std::shared_ptr<const CostumeData>& next) {
  // The old bonus comes down under its own costume id before the new one goes up, or both would be
  // in force together. A category of 0 or less means the costume has none.
  if (previous && previous->powerUpCategory > 0)
    GameLogic::PowerDown(executor, previous->id, static_cast<PowerUpCategory>(previous->powerUpCategory));
  if (next->powerUpCategory <= 0) return;
  int level = 1;
  auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  if (const int* found = levels.Find(next->id)) level = *found;
  GameLogic::PowerUp(executor, next->id, PowerUpState::Overwrite, static_cast<PowerUpCategory>(next->powerUpCategory),
                     GameLogic::Costume(*next, level));
}

void Player::WearBody(const std::string& path, bool isQuest) {
  if (!spriteAnimator) return;
  InstantiateCostumeBody(path);
  // The headgear hangs on the body's pivot, so a new body needs the saved headgear put on again.
  // Passing true keeps the ResetSleep trigger from being set. For a quest the saved headgear is
  // left off.
  if (!isQuest && GameDataManager::GameData().costumeHeadgearId > 0)
    ChangeCostume(GameDataManager::GameData().costumeHeadgearId, true, isQuest);
}

void Player::ChangeCostumeBody(const std::shared_ptr<const CostumeData>& data, bool isInitialize, bool isQuest) {
  ResetSleep();
  // Wearing the same body again only wakes the hero; its bonus isn't put up a second time.
  if (costumeData && costumeData->id == data->id) return;
  std::string path = Format("Costumes/{0}/jk_Overall", data->folderName);
  // The hero's own look is the default costume's body: a costume without a template of its own wears nothing over it.
  if (Resources::HasTemplate(path) && spriteAnimator) {
    if (costume) Destroy(&costume->gameObject());
    costume = nullptr;
    if (isInitialize) {
      WearBody(path, isQuest);
    } else {
      Ref<Player> self(this);
      // The wait gives the old body time to go before the new one is built. Meanwhile costume is
      // null, so no headgear is hung on the body that is leaving.
      SceneTimerExtensions::CallWaitForOneFrame(this, [self, path, isQuest] {
        if (self) self->WearBody(path, isQuest);
      });
    }
  }
  ApplyCostumeModifier(PowerUpExecutor::Costume, costumeData, data);
  costumeData = data;
  // During start-up WearBody puts the headgear on before costumeData is set, so this last call is
  // the first one that sees both halves.
  UpdateCostumeBullet();
}

void Player::ChangeCostumeHeadgear(const std::shared_ptr<const CostumeData>& data, bool isInitialize) {
  ResetSleep();
  if (!isInitialize && spriteAnimator) spriteAnimator->SetTrigger("ResetSleep");
  // Without a body there is no pivot and the model isn't built, but the bonus and the record below
  // still follow.
  if (costume && costume->HeadgearPivot()) {
    Transform* pivot = costume->HeadgearPivot();
    if (pivot->childCount() > 0) Destroy(&pivot->GetChild(0)->gameObject());
    Resources::Instantiate(Format("Costumes/{0}/{0}_hed", data->folderName), pivot);
  }
  // WearBody sends the same headgear here again just to rebuild its model, so the bonus changes
  // only with the id.
  if (!headgearData || headgearData->id != data->id)
    ApplyCostumeModifier(PowerUpExecutor::Headgear, headgearData, data);
  headgearData = data;
  UpdateCostumeBullet();
}

std::string Player::CostumeBulletName(const CostumeData* body, const CostumeData* headgear) {
  // A costume bullet needs a matching pair: fire with fire gives fire, while fire with ice, or a
  // missing half, gives an empty name.
  if (!body || !headgear || body->bulletName != headgear->bulletName) return {};
  return body->bulletName;
}

void Player::UpdateCostumeBullet() {
  if (!costumeData || !headgearData) return;
  // When the two names stop matching the plain bullet comes back, rather than the last matching pair's.
  std::string name = CostumeBulletName(costumeData.get(), headgearData.get());
  costumeBulletTemplate = qv::CostumeBulletTemplate(bulletTemplates, name);
}

}  // namespace qv
