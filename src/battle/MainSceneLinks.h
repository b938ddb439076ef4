#pragma once
// What the main scene's driver asks of the battle's other managers (stage, enemies, hero, background, cut-ins,
// skills, companions, accessories, special items, the bonus presenter) and of the goals (statistics,
// achievements, missions, tutorial): one slot per call, named after it. Each manager fills its slots when the
// main scene is built; an empty slot keeps the opening sequence moving (ready = true, counts from the save
// record, actions do nothing).

#include <functional>
#include <memory>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "core/time/TimeValidationResult.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

class TimeValidateCoroutine;

struct MainSceneLinks {
  using Action = std::function<void()>;
  // A level row of the save record: its id and its level.
  struct LevelRow {
    int id = 0;
    int level = 0;
  };
  // The seven hero rows, in the order of the save record's fields (hero, attack up, point up, machine gun, laser,
  // cutter, critical); empty: the levels stay as stored.
  std::function<std::vector<int>()> heroRowLevels;

  // Hero (Player).
  std::function<bool()> isPlayerReady;
  std::function<bool()> isPlayerDead;
  std::function<void(bool isFastEnemyDestroyed)> playerSpeedUp;
  std::function<void(bool sleepable)> setPlayerSleepable;
  Action playerSpeedDown;
  Action playerBegin;
  Action playerReincarnation;

  // Background.
  Action loadBackgroundSprites;
  std::function<bool()> isBackgroundReady;
  Action backgroundSpeedUp;
  Action backgroundSpeedDown;
  // Shows it and fires its trigger "EndReincarnation"; its end begins the stage (empty: the stage begins after
  // the start delay).
  Action showReincarnationScenery;
  Action showReincarnationHarvest;

  // Stage (empty: the save record's counts).
  Action beginStage;
  std::function<int()> stageCount;
  std::function<int()> phaseCount;
  Action enemiesReincarnation;

  // Cut-ins: plays the story scene of `category` for `stage` and calls back when it ends (empty: at once).
  std::function<void(int stage, int category, Action ended)> showCutIn;
  Action updateNextStory;

  // Rows whose levels the save copies.
  std::function<std::vector<LevelRow>()> companionLevels;
  std::function<std::vector<LevelRow>()> accessoryLevels;
  std::function<float()> maxSkillCooldownTime;
  std::function<void(const InfiniteFloat& ownReincarnationPoint)> checkAccessoryGacha;

  // Special items.
  Action specialItemInterruption;
  Action dailyBonusAutoTap;

  // Costume tickets.
  std::function<void(int count)> changeCostumeTicketCount;
  std::function<int()> costumeTicketCount;

  // Rewards: hands the bonus row over and calls back when it has been granted (empty: at once).
  std::function<void(int bonusDataId, Action granted)> bonusPresent;

  // Offline credit and regular bonus.
  Action hideComebackButton;
  Action hideRegularlyBonusCharacter;
  Action comeback;
  Action beginRegularlyBonusTimer;

  // Goals.
  Action beginReincarnationAccessoryGachaTutorial;
  // The prestige reset, written into the save record (the goals hand in their counters); empty: written with the
  // scene's statistics.
  std::function<void(int reincarnationState, int stage)> applyReincarnation;

  // Dialogs of the menu and of the opening; empty: the dialog's scene (its placeholder until it is built).
  Action openSettings, openShop, openShare, openQuest, openQuestDescription, openEndCard, openVersionUp;
  // The purchase information dialog with the UI texts of its title and body (empty: the dialog itself).
  std::function<void(int titleTextId, int bodyTextId)> openPurchaseInformation;

  // Outside checks: the network-time check (empty: the time validator of the persistent object, else Success).
  std::function<std::shared_ptr<TimeValidateCoroutine>(std::function<void(TimeValidationResult)>)> timeValidation;
  Action initializePurchasing;  // empty: the purchase controller of the persistent object
};

}  // namespace qv
