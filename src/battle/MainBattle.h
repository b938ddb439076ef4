#pragma once
// The main scene's context: one handle to every manager of the scene, made by BuildMainScene. Each manager binds
// to it once when it is built (its `battle`) and calls its neighbours directly through it; a handle is empty while
// that manager is not built yet (or in a test that builds a manager alone), and the caller then keeps its own
// fallback. Calls into parts of the game that are not built yet go through `pending` (see PendingCalls).
//
// Within the scene a manager reaches another through this context; across scenes a part reaches another through
// the scene singletons. Never both for one call.
//
// The handles are filled in the order BuildMainScene builds the managers (the order of the fields below).

#include <array>
#include <cstddef>
#include <memory>

#include "battle/PendingCalls.h"
#include "platform/scene/Ref.h"

namespace qv {

class AchievementManager;
class BackgroundManager;
class BombManager;
class BonusPresentManager;
class BulletManager;
class CameraMover;
class ComebackBonusManager;
class CompanionManager;
class CostumeManager;
class CostumeTicketManager;
class DamageEffectManager;
class EnemyManager;
class EnhancementManager;
class GameMoneyManager;
class GameManager;
class HitEffectManager;
class MenuManager;
class MissionManager;
class NextStory;
class Player;
class PointEffectManager;
class PointManager;
class QuestManager;
class ReincarnationAccessoryManager;
class ReincarnationMibo;
class ReincarnationPointManager;
class RegularlyBonusManager;
class Skill;
class SpecialItemManager;
class StageManager;
class StatisticsManager;
class StatusManager;
class TelopManager;
class TutorialManager;

struct MainBattle {
  static constexpr std::size_t SkillCount = 6;

  // BuildCamera, BuildBackground.
  platform::Ref<CameraMover> cameraMover;
  platform::Ref<BackgroundManager> background;
  // BuildStageBand (with the driver, when it is not there yet, and the hero's picture on the reincarnation buttons).
  platform::Ref<StageManager> stage;
  platform::Ref<GameManager> driver;
  platform::Ref<ReincarnationMibo> reincarnationMibo;
  // BuildCounters, BuildTelop.
  platform::Ref<PointManager> points;
  platform::Ref<TelopManager> telop;
  // BuildEnemies, BuildBullets, BuildBomb.
  platform::Ref<EnemyManager> enemies;
  platform::Ref<BulletManager> bullets;
  platform::Ref<DamageEffectManager> damageEffects;
  platform::Ref<HitEffectManager> hitEffects;
  platform::Ref<BombManager> bomb;
  // BuildNextStory, the menus.
  platform::Ref<NextStory> nextStory;
  platform::Ref<MenuManager> menu;
  // BuildHero.
  platform::Ref<Player> hero;
  // BuildBonus.
  platform::Ref<BonusPresentManager> bonusPresent;
  platform::Ref<ComebackBonusManager> comeback;
  platform::Ref<RegularlyBonusManager> regularlyBonus;
  // BuildCompanions, BuildEnhancements.
  platform::Ref<CompanionManager> companions;
  platform::Ref<SpecialItemManager> specialItems;
  platform::Ref<EnhancementManager> enhancements;
  // BuildAccessories.
  platform::Ref<ReincarnationAccessoryManager> accessories;
  // BuildSkills: the six skill buttons by skill id − 1, the point effects and the damage per second.
  std::array<platform::Ref<Skill>, SkillCount> skills{};
  platform::Ref<PointEffectManager> pointEffects;
  platform::Ref<StatusManager> status;
  // BuildMissions, BuildGoals (the statistics and the achievements on them), BuildCostumes.
  platform::Ref<MissionManager> missions;
  platform::Ref<StatisticsManager> statistics;
  platform::Ref<AchievementManager> achievements;
  platform::Ref<CostumeManager> costumes;
  platform::Ref<CostumeTicketManager> costumeTickets;

  // bonus and menu side
  // BuildCounters: the reincarnation points and the gems beside the points; the menu's guided tutorial.
  platform::Ref<ReincarnationPointManager> reincarnationPoints;
  platform::Ref<GameMoneyManager> gems;
  platform::Ref<TutorialManager> tutorial;

  // The quest scene's driver (BuildQuestScene builds its context from the same pieces; empty in the main scene).
  platform::Ref<QuestManager> quest;

  // The calls into parts not built yet.
  PendingCalls pending;
};

// A part of a context: null without a context or while that part is not built.
template <class Part>
Part* Neighbour(const std::shared_ptr<MainBattle>& battle, platform::Ref<Part> MainBattle::*part) {
  return battle ? (battle.get()->*part).Get() : nullptr;
}
template <class Part>
Part* Neighbour(const MainBattle* battle, platform::Ref<Part> MainBattle::*part) {
  return battle ? (battle->*part).Get() : nullptr;
}

}  // namespace qv
