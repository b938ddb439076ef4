#pragma once
// The main scene's bullet and effect templates, by role: inactive objects under one parent that the pools copy.
// Every number the scene chooses for them (collider sizes, gravity, clip lengths, groups) is in BulletTemplates.cpp.
//
//   thrown bullet  "MiboBullet"       dynamic body with gravity, circle trigger, group PlayerPosition, owner Player,
//                                     hit look "Hit" (one of four by "Random") or "HitCritical", then "OnEvent1"
//   laser          "LaserBullet"      no gravity, long box trigger, penetrating, group PlayerPosition, owner Skill
//   machine gun    "MachineGunBullet" no gravity, small circle trigger, group PlayerPosition, owner Skill, hit look
//   cutter         "CutterBullet"     no gravity, circle trigger, penetrating, group CutterBullet, owner Skill
//   companions     "CompanionBullet{Species}" by companion id − 1, no gravity, owner Companion, hit look
//   effects        "HitEffect", "BossAttackHitEffect", "DeadEffect", "DeadFastEffect": a sprite pop with a particle
//                  burst that reports its end; "TouchEffect": the ripple, which destroys itself
//   numbers        "DamageEffect", "CriticalDamageEffect": a DamageNumberText with its TypefaceAnimator

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace qv {

class Bullet;
class CompanionBullet;

struct BulletTemplates {
  static constexpr int CompanionCount = 5;

  platform::GameObject* root = nullptr;  // the inactive parent of every template

  Bullet* miboBullet = nullptr;
  Bullet* laserBullet = nullptr;
  Bullet* machineGunBullet = nullptr;
  Bullet* cutterBullet = nullptr;
  // By companion id − 1.
  std::array<CompanionBullet*, CompanionCount> companionBullets{};

  platform::GameObject* hitEffect = nullptr;
  platform::GameObject* bossAttackHitEffect = nullptr;
  platform::GameObject* deadEffect = nullptr;
  platform::GameObject* deadFastEffect = nullptr;
  platform::GameObject* touchEffect = nullptr;

  platform::RectTransform* damageEffect = nullptr;
  platform::RectTransform* criticalDamageEffect = nullptr;
};

// Makes every template under a new inactive object "BulletTemplates" (under the parent when given).
BulletTemplates BuildBulletTemplates(platform::Transform* parent = nullptr);

// The hero's thrown bullet in a costume's look ("CostumeBullets/{bulletName}"), made under the templates' parent
// the first time a name is asked for and kept there; null for an empty name or before the templates exist.
Bullet* CostumeBulletTemplate(const BulletTemplates& templates, const std::string& bulletName);

}  // namespace qv
