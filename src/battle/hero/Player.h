#pragma once
// The hero of the main stage: turns touches into shots (taps, the hold, the shot button, the automatic tap), falls
// asleep when left alone, owns the hero's upgrade row and the six skill rows, carries out the skills, wears the
// costume, evolves Mibo as the level opens the skills, dies under a boss's attack and comes back, retreats, waits
// while a companion is received, and starts the reincarnation.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/bullet/BulletTemplates.h"
#include "battle/hero/PlayerParent.h"
#include "battle/hero/TapTracker.h"
#include "growth/reincarnation/ReincarnationMibo.h"
#include "growth/scenery/ShintoAltarManager.h"
#include "growth/upgrade/UpCountToggleGroup.h"
#include "growth/upgrade/Upgrade.h"
#include "rules/ChangeEvent.h"

namespace qv {

class Player : public PlayerParent<Player> {
 public:
  // The skills by id (the numbering of MiboState).
  enum SkillId : int { Laser = 1, MachineGun = 2, PowerUp = 3, Critical = 4, PointUp = 5, Cutter = 6 };
  static constexpr const char* SkillUpSE = "Sounds/SE/se_03_skill_up";
  static constexpr const char* SkillPowerUpSE = "Sounds/SE/se_19_skill_power_up";
  static constexpr const char* MachineGunLoopSE = "Sounds/SE/se_20_machinegun_loop";
  static constexpr const char* LaserSE = "Sounds/SE/se_22_beam_attack";
  static constexpr const char* PlayerDownSE = "Sounds/SE/se_12_player_down";
  static constexpr float CutterDistanceMin = 9, CutterDistanceMax = 15;
  static constexpr float CutterTurnShare = 0.6f;

  // Set by the scene.
  std::vector<std::string> voiceListSkill;
  BulletInitializeInfo bulletInitializeInfoLaser;
  platform::Ref<Bullet> laserTemplate;
  BulletInitializeInfo bulletInitializeInfoMachineGun;
  platform::Ref<Bullet> machineGunBulletTemplate;
  BulletInitializeInfo bulletInitializeInfoCutter;
  platform::Ref<Bullet> cutterBulletTemplate;
  platform::Ref<platform::GameObject> reinforceEffectTemplate;
  float shotInterval = 0.25f;
  float autoTapInterval = 0.1f;
  float machineGunInterval = 0.01f;
  float cutterDelay = 1;
  float cutterInterval = 1;
  platform::Ref<platform::Animator> animator;
  platform::Ref<UpgradeMibo> upgradeMibo;
  // The hero's picture on the reincarnation buttons: it follows the hero's level and plays the reincarnation.
  platform::Ref<ReincarnationMibo> reincarnationMibo;
  // The altar beside the hero: graded when the critical skill opens, opened while it lasts.
  platform::Ref<ShintoAltarManager> shintoAltarManager;
  platform::Ref<UpgradeSkill> upgradePowerUp, upgradePointUp, upgradeMachineGun, upgradeLaser, upgradeCutter,
      upgradeCritical;
  platform::Ref<platform::GameObject> skillEffectPowerUp, skillEffectPointUp, skillEffectCutterLaunch;
  std::vector<platform::Ref<platform::GameObject>> skillEffectMussleFlashArray;
  platform::Ref<UpCountToggleGroup> upCountToggleGroup;
  // The held fingers, the cooldown and the hold (longTapInterval and cooldownTime are set on it).
  TapTracker taps;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  // ---- input ----
  void OnDownShot();
  void OnUpShot();
  void OnResetTapping() { taps.Reset(); }
  void BeginAutoTap();
  void EndAutoTap() { isEnableAutoTap = false; }
  bool IsAutoTapping() const { return isEnableAutoTap; }
  void SetIsSleepable(bool sleepable) { isSleepable = sleepable; }
  bool IsSleeping() const { return sleepTimer >= Const::SleepTime; }
  void ResetSleep() override;
  void BeginSleep();

  // ---- state ----
  bool IsActionable() const;
  bool IsChangableCostume() const { return IsActionable(); }
  bool IsDead() const { return isDead; }
  bool IsBeforeDead() const { return isBeforeDead; }
  bool IsRetreating() const { return isRetreating; }
  void SetIsGettingCompanion(bool getting);
  platform::Transform* MiboTransform() const { return mibo ? &mibo->transform() : nullptr; }
  int GetMiboLevel() const;
  InfiniteFloat GetMiboPower() const;
  // The seven rows of the hero's list: hero, power-up, point-up, machine gun, laser, cutter, critical.
  std::array<UpgradeParent*, 7> Rows() const;

  // ---- rows and costume ----
  void ChangeUpgradeUpCount(UpCountType upCountType);
  void ChangeCostume(int id, bool isInitialize, bool isQuest);

  // ---- skills ----
  void BeginBuffSkillPowerUp();
  void EndBuffSkillPowerUp();
  void BeginBuffSkillPointUp();
  void EndBuffSkillPointUp();
  void BeginSkillMachineGun();
  void EndSkillMachineGun();
  void SkillLaserShot();
  void BeginSkillCutter();
  void EndSkillCutter();
  void BeginBuffSkillCritical();
  void EndBuffSkillCritical();
  void ImmidiateEndSkill();
  void RestartSkill();

  // ---- life and death ----
  void BeginRetreat();
  void EndRetreat() { isRetreating = false; }
  void GetCompanion();
  void AnimationGlad();
  void OnClear();
  void Begin();
  void DeadPrev();
  void ResetBeforeDead() { isBeforeDead = false; }
  void Dead();
  void OnEndDefeat();
  void Restart();
  void OnEndRestart();
  void Reincarnation();
  void InstantiateReinforceEffect();

  // The bullet name the worn body and headgear throw together: the body's when both names match, else none (the
  // plain bullet).
  static std::string CostumeBulletName(const CostumeData* body, const CostumeData* headgear);

  // The hero row's callback (also run by the row's Initialize).
  void OnUpgradeMibo(bool isInitialize, int fromLevel, int toLevel);
  // One count of a statistic (the base's shots and taps count through this).
  void AddStatistics(StatisticsCategory category);
  // The scene's bullet templates, the costumes' bullets are made from (none: the plain bullet).
  BulletTemplates bulletTemplates;

  // The skills the hero's level opens: each at its threshold, with the hero's look from there on.
  struct SkillSlot {
    SkillId id;
    int threshold;
    MiboState look;
    MissionCategory mission;
  };
  // In the order of the thresholds, highest first.
  static const std::array<SkillSlot, 6>& SkillSlots();

 private:
  UpgradeSkill* SkillRow(SkillId id) const;
  // The skill button of the skill in the context (null without one).
  Skill* SkillButton(SkillId id) const;
  // The points owned, in the context (none without the counter).
  InfiniteFloat OwnPoint() const;
  // The companions' total power in the context (none without them).
  InfiniteFloat CompanionsPower() const;
  InfiniteFloat SkillStatus(SkillId id) const;
  void InitializeSkills();
  void InitializeHeroRow();
  void InitializeUpCount();
  void StartSkill(MissionCategory mission);
  void OnUpgradeSkill(bool isInitialize);
  void RowChecks(UpgradeParent* row);
  void MachineGunVolley();
  void CutterBlade();
  void ChangeCostumeBody(const std::shared_ptr<const CostumeData>& data, bool isInitialize, bool isQuest);
  void ChangeCostumeHeadgear(const std::shared_ptr<const CostumeData>& data, bool isInitialize);
  void WearBody(const std::string& path, bool isQuest);
  void UpdateCostumeBullet();
  static void ApplyCostumeModifier(PowerUpExecutor executor, const std::shared_ptr<const CostumeData>& previous,
                                   const std::shared_ptr<const CostumeData>& next);
  void RegisterSleepFactor(PowerUpCategory category);

  bool isBeforeDead = false, isDead = false, isRetreating = false, isReincarnationing = false,
       isGettingCompanion = false;
  bool isEnableAutoTap = false;
  float autoTapTimer = 0;
  float sleepTimer = 0;
  bool isSleepable = false;
  platform::RoutineHandle machineGunTimer, cutterTimer;
  bool isMachineGunRunning = false;
  platform::Ref<Bullet> laserBullet;  // the beam while it lasts
  platform::Vector3 cutterTarget{3, 0, 0};
  std::vector<Subscription> subscriptions;
};

}  // namespace qv
