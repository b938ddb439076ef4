/*
 * Moves the field's objects and enemies between their portrait and landscape places. Designed
 * positions are stored once and every placement is computed from them, so repeated changes of
 * shape do not add up. Register objects and enemies first, then call Place.
 */
#include "battle/camera/BattlefieldPlacement.h"

#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"

namespace qv {

using platform::Vector3;

namespace {

Vector3 Placed(const BattlefieldPlacement& placement, Vector3 designed, BattlefieldPlacer::Kind kind) {
  switch (kind) {
    case BattlefieldPlacer::Kind::Ground:
      return placement.OnGround(designed);
    case BattlefieldPlacer::Kind::Facing:
      return placement.Facing(designed);
    case BattlefieldPlacer::Kind::Air:
      break;
  }
  return placement.InAir(designed);
}

}  // namespace

void BattlefieldPlacer::Add(platform::Transform& object, Kind kind) {
  // The object must still stand at its designed position; adding it again after a Place would
  // record the moved one.
  entries_.push_back({&object, object.localPosition(), kind});
  object.SetLocalPosition(Placed(placement_, entries_.back().designed, kind));
}

void BattlefieldPlacer::AddEnemies(EnemyManager& enemies) {
  enemies_ = &enemies;
  // Copied before Place overwrites the slots. Nothing moves until Place is called.
  designedSlots_.assign(enemies.slotPositions.begin(), enemies.slotPositions.end());
  designedBoss_ = enemies.bossPosition;
}

void BattlefieldPlacer::Place(bool portrait) {
  // The old placement is needed to work out where each enemy stood before the change.
  const BattlefieldPlacement before = placement_;
  placement_ = BattlefieldPlacement::For(portrait);
  for (const Entry& e : entries_)
    if (e.object) e.object->SetLocalPosition(Placed(placement_, e.designed, e.kind));
  if (!enemies_) return;
  EnemyManager& enemies = *enemies_;
  // Each enemy on the field moves with the place it stands on; the boss stands in no slot, only as the current
  // enemy.
  auto move = [&](Vector3 was, Vector3 now) {
    auto follow = [&](EnemyParent* enemy) {
      // Matches within about 0.001 units, as the positions are computed floats.
      if (!enemy || (enemy->standPosition - was).SqrMagnitude() >= 1e-6f) return;
      enemy->standPosition = now;
      // Shifting by the difference keeps an enemy's current offset from its standing place.
      enemy->transform().SetPosition(enemy->transform().position() + (now - was));
    };
    for (int slot : enemies.Slots()) follow(enemies.At(slot));
    follow(enemies.CurrentEnemy());
  };
  for (std::size_t i = 0; i < designedSlots_.size() && i < enemies.slotPositions.size(); ++i) {
    Vector3 now = placement_.InAir(designedSlots_[i]);
    move(before.InAir(designedSlots_[i]), now);
    enemies.slotPositions[i] = now;
  }
  Vector3 boss = placement_.Facing(designedBoss_);
  move(before.Facing(designedBoss_), boss);
  enemies.bossPosition = boss;
}

}  // namespace qv
