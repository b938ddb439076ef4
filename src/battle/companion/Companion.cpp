/*
 * Fires a companion's shots on a timer. Update advances the timer while the companion may act, and
 * Shot picks normal or critical, then plays the sound, asks for a bullet and triggers the motion.
 */
#include "battle/companion/Companion.h"

#include "battle/bullet/BulletManager.h"
#include "battle/companion/CompanionBullet.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/sound/SoundManager.h"
#include "rules/CompanionFormulas.h"
#include "rules/PowerUpMagnifications.h"

namespace qv {

void Companion::Initialize(int id, InfiniteFloat power, float shotInterval) {
  this->id = id;
  this->power = power;
  this->shotInterval = shotInterval;
}

bool Companion::AdvanceShotTimer(float deltaTime) {
  shotTimer += deltaTime;
  const float interval = shotInterval * shotIntervalMagnification;
  if (shotTimer < interval) return false;
  // Keeps the remainder so the rate stays even: 1.3 seconds against an interval of 1 leaves 0.3.
  // One call gives at most one shot.
  shotTimer -= interval;
  return true;
}

void Companion::Update() {
  // While this says no, the timer stands still; with no function set, the companion may act.
  if (isActionable && !isActionable()) return;
  if (AdvanceShotTimer(platform::Time::deltaTime())) Shot();
}

void Companion::Shot() {
  if (!shotSEName.empty() && SoundManager::ExistsInstance())
    SoundManager::Instance()->PlaySE(shotSEName, 0, 1.0f, 1.0f);
  const float chance = GameLogic::CompanionCriticalMagnification();
  // The check above 0 matters because a random value of 0 would otherwise make a zero chance
  // critical.
  const bool critical = chance > 0 && chance >= platform::Random::value();
  CompanionBullet* bulletTemplateUsed = (critical ? criticalBulletTemplate : bulletTemplate).Get();
  const InfiniteFloat shotPower = critical ? GameLogic::CompanionCriticalMagnification(power) : power;
  if (BulletManager* bullets = Neighbour(battle, &MainBattle::bullets); bulletTemplateUsed && bullets) {
    // The pool may not hand one out; the shot is still fired (sound and motion) without a bullet.
    if (CompanionBullet* bullet = bullets->CreateCompanionBullet(bulletTemplateUsed, transform().position()))
      bullet->Initialize(shotPower);
  }
  ++shotCount;
  lastShotCritical = critical;
  if (animator) animator->SetTrigger("Shot");
}

}  // namespace qv
