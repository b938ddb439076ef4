#pragma once
// The upgrade rows paid with points: the plain row, the hero's row and the skill rows.

#include <string>

#include "core/types/TutorialType.h"
#include "growth/upgrade/UpgradeParent.h"
#include "growth/upgrade/UpgradeTutorialLinks.h"

namespace qv {

// Pays with the owned points (PointManager).
class Upgrade : public UpgradeParent {
 public:
  // The buy buttons take taps exactly when `interactable` and the row can pay.
  void SetInteractable(bool interactable);

 protected:
  bool HasPoint(InfiniteFloat upgradeCost) override;
  void ConsumePoint(InfiniteFloat upgradeCost) override;
};

// The hero's row: its own name and explanations, and the first step of the guided tutorial.
class UpgradeMibo : public Upgrade {
 public:
  int NameTextId = 22201;
  int ExplanationTextLandscapeFormatId = 22202;
  int ExplanationTextPortraitFormatId = 22203;
  UpgradeTutorialLinks tutorial;

  void Awake() override;
  void SetUpgradeNode(std::array<UpgradeNode*, 2> upgradeNodeArray) override;
  // As every row; then, while the tutorial has not passed the hero's buy button, an affordable row begins it.
  void CheckUpgrade(InfiniteFloat ownPoint) override;
};

// A skill's row: locked until the hero reaches the skill's level.
class UpgradeSkill : public UpgradeParent {
 public:
  static constexpr int LockTextFormatId = 22001;
  int NameTextId = 22100;
  int ExplanationTextLandscapeFormatId = 22100;
  int ExplanationTextPortraitFormatId = 22100;

  void Awake() override;
  // The lock shows the hero level at which the skill opens; the level and explanation wait behind it.
  void SetLevelLock(int level);
  // Once: the lock goes and the level and explanation show.
  void Unlock();
  bool IsUnlocked() const { return isUnlocked; }

 protected:
  bool HasPoint(InfiniteFloat upgradeCost) override;
  void ConsumePoint(InfiniteFloat upgradeCost) override;

 private:
  bool isUnlocked = false;
  std::string lockTextFormat = "Lv{0}";
};

// Pays with the owned reincarnation points; its nodes go with it.
class UpgradeUsingReincarnationPoint : public UpgradeParent {
 public:
  void OnDestroy() override;

 protected:
  bool HasPoint(InfiniteFloat upgradeCost) override;
  void ConsumePoint(InfiniteFloat upgradeCost) override;
};

}  // namespace qv
