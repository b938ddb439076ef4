// The last step of the main scene's builder: the battle's parts reach each other through their seams, and each
// seam is filled here, once every part exists. Each part's own builder fills only the slots it owns itself.

#include "battle/MainScene.h"
#include "battle/hero/Player.h"
#include "battle/skill/Skill.h"
#include "growth/upgrade/Upgrade.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace platform;

namespace MainSceneBuilder {

namespace {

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
  if (screen.player) WireHeroSkills(screen, *screen.player);
}

}  // namespace MainSceneBuilder

}  // namespace qv
