// The last step of the main scene's builder: the battle's parts reach each other through their seams, and each
// seam is filled here, once every part exists. Each part's own builder fills only the slots it owns itself.

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/skill/Skill.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "core/save/GameDataManager.h"
#include "growth/upgrade/Upgrade.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace platform;

namespace MainSceneBuilder {

namespace {

// The rewards: the companions' power for the time away, and points that fly from where they were won.
void WireBonus(MainScreen& screen) {
  auto fill = [&](BonusLinks& links) {
    links.companionsPowerExcludingActiveSkill = [companions = Ref<CompanionManager>(screen.companionManager)] {
      return companions ? companions->GetCompanionsPowerExcludingActiveSkill() : InfiniteFloat();
    };
    links.addPointEffect = [effects = Ref<PointEffectManager>(screen.pointEffects)](
                               Vector3 position, const InfiniteFloat& points, int maxEffectCount) {
      if (effects) effects->AddPoint(position, points, maxEffectCount, false);
    };
  };
  if (screen.bonusPresent) fill(screen.bonusPresent->links);
  if (screen.comeback) fill(screen.comeback->links);
  if (screen.regularlyBonus) fill(screen.regularlyBonus->links);
}

// The hero's bullets and his skill rows (in the skills tab); the skill buttons he finds in the context.
void WireHeroSkills(MainScreen& screen, Player& player) {
  player.bulletTemplate = screen.bulletTemplates.miboBullet;
  player.laserTemplate = screen.bulletTemplates.laserBullet;
  player.machineGunBulletTemplate = screen.bulletTemplates.machineGunBullet;
  player.cutterBulletTemplate = screen.bulletTemplates.cutterBullet;
  const std::array<Ref<UpgradeSkill>*, MainScreen::SkillCount> rows{&player.upgradeLaser,   &player.upgradeMachineGun,
                                                                    &player.upgradePowerUp, &player.upgradeCritical,
                                                                    &player.upgradePointUp, &player.upgradeCutter};
  for (std::size_t i = 0; i < MainScreen::SkillCount; ++i)
    if (screen.skillUpgradeRows[i]) *rows[i] = screen.skillUpgradeRows[i];
}

}  // namespace

void WireParts(MainScreen& screen) {
  WireBonus(screen);
  if (screen.player) WireHeroSkills(screen, *screen.player);
}

}  // namespace MainSceneBuilder

}  // namespace qv
