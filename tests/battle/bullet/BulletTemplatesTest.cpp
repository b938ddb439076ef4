// The scene's bullet and effect templates: each with its drawn sprite, trigger collider, body (gravity only for
// the thrown one), group, owner and penetration, and hit looks whose clips end by handing the bullet back.
#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "battle/MainScene.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/DamageNumberText.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/effects/TouchEffectManager.h"
#include "battle/enemy/EnemyManager.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "presentation/widgets/ParticleEventReceiver.h"

namespace qv {
namespace {

// Checks the templates as they are built, before a pool copies them, and then the main scene's own
// wiring of them. The bullet test walks a table of expected roles and passes those that stop at a
// hit to a helper that inspects their hit clips. The effect test looks for the receivers and end
// events that let an effect report that it is over. The last test uses a bare gtest fixture and
// lets the scene builder create the managers, so that the fixture's own do not stand in for them.
class BulletTemplatesTest : public testing::BulletTest {};

// Every clip of a state other than the flight ends with the event that hands the bullet back.
void ExpectHitLooksReturn(const platform::Animator& animator) {
  // Only the first layer is read, so a hit look placed on another layer would go unchecked.
  for (const auto& state : animator.runtimeAnimatorController()->layers().front().states) {
    if (state.name == "Fly") continue;
    SCOPED_TRACE(state.name);
    // A failed ASSERT leaves just this helper: the caller's loop goes on with the next role. It
    // has to come before the lines below, which dereference the clip.
    ASSERT_NE(state.clip, nullptr);
    EXPECT_GT(state.clip->length, 0);
    ASSERT_FALSE(state.clip->events.empty());
    // The event has to be the last one and sit at normalized time 1, the clip's end whatever its
    // length. Placed earlier it would cut the look short, and without it the clip would never hand
    // the bullet back.
    EXPECT_EQ(state.clip->events.back().functionName, "OnEvent1");
    EXPECT_FLOAT_EQ(state.clip->events.back().normalizedTime, 1);
  }
}

TEST_F(BulletTemplatesTest, EveryBulletTemplateHasItsPartsAndRoles) {
  // The expected values for one template. The thrown flag is checked twice, against the body's
  // gravity scale and against the bullet's own isThrowedBullet, so the two cannot drift apart.
  struct Role {
    BulletParent* bullet;
    TimeGroup group;
    BulletOwner owner;
    bool penetrate, thrown;
  };
  std::vector<Role> roles{
      {templates.miboBullet, TimeGroup::PlayerPosition, BulletOwner::Player, false, true},
      {templates.laserBullet, TimeGroup::PlayerPosition, BulletOwner::Skill, true, false},
      {templates.machineGunBullet, TimeGroup::PlayerPosition, BulletOwner::Skill, false, false},
      {templates.cutterBullet, TimeGroup::CutterBullet, BulletOwner::Skill, true, false},
  };
  // The companions share one set of expectations, so a companion added to the templates is covered
  // without a new row.
  for (CompanionBullet* companion : templates.companionBullets)
    roles.push_back({companion, TimeGroup::PlayerPosition, BulletOwner::Companion, false, false});
  for (const Role& role : roles) {
    ASSERT_NE(role.bullet, nullptr);
    SCOPED_TRACE(role.bullet->gameObject().name());
    // This looks at the whole hierarchy, so a template passes either by being inactive itself or
    // by sitting under an inactive parent.
    EXPECT_FALSE(role.bullet->gameObject().activeInHierarchy());
    auto* renderer = role.bullet->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite(), nullptr);
    // Asking for the base class accepts a collider of whatever shape the template uses.
    auto* collider = role.bullet->GetComponent<platform::Collider2D>();
    ASSERT_NE(collider, nullptr);
    // A trigger reports its contacts without being pushed by them, so a penetrating bullet can
    // pass through a zone.
    EXPECT_TRUE(collider->isTrigger());
    auto* body = role.bullet->GetComponent<platform::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gravityScale(), role.thrown ? 1.0f : 0.0f);
    EXPECT_EQ(role.bullet->timeGroup, role.group);
    EXPECT_EQ(role.bullet->GetBulletOwner(), role.owner);
    EXPECT_EQ(role.bullet->IsPenetrate(), role.penetrate);
    EXPECT_EQ(role.bullet->isThrowedBullet, role.thrown);
    EXPECT_EQ(role.bullet->hitEffectTemplate.Get(), templates.hitEffect);
    EXPECT_FALSE(role.bullet->hitSEName.empty());
    // The animator has to run in the same time group as its bullet. Otherwise, freezing the group
    // would stop the bullet while its clip played on, and the cutter, alone in its group, would
    // animate by the wrong clock.
    EXPECT_EQ(role.bullet->GetComponent<TimeManagedAnimator>()->group, role.group);
    auto* animator = role.bullet->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // Bullets that stop at their first hit play it out; those passing through have no hit look.
    EXPECT_EQ(role.bullet->GetComponent<AnimationEventReceiver>() != nullptr, !role.penetrate);
    // Penetrating bullets are left out because they have no receiver to take the event: the laser
    // and the cutter skip this check, while the other roles go through it.
    if (!role.penetrate) ExpectHitLooksReturn(*animator);
  }
}

TEST_F(BulletTemplatesTest, EffectAndNumberTemplatesCanTellTheirEnd) {
  for (platform::GameObject* effect :
       {templates.hitEffect, templates.bossAttackHitEffect, templates.deadEffect, templates.deadFastEffect}) {
    SCOPED_TRACE(effect->name());
    EXPECT_NE(effect->GetComponent<ParticleEventReceiver>(), nullptr);
    EXPECT_NE(effect->GetComponent<platform::SpriteRenderer>()->sprite(), nullptr);
  }
  // The drawn art of every template.
  for (const char* path :
       {"Bullets/MiboBullet", "Bullets/LaserBeam", "Bullets/MachineGunBullet", "Bullets/CutterBullet",
        "Bullets/CompanionFox", "Bullets/CompanionOwl", "Bullets/CompanionTurtle", "Bullets/CompanionBunny",
        "Bullets/CompanionDragon", "Effects/HitEffect", "Effects/BossAttackHitEffect", "Effects/DeadEffect",
        "Effects/DeadFastEffect", "Effects/TouchEffect"})
    EXPECT_TRUE(platform::Resources::SpriteExists(path)) << path;
  const auto& ripple = templates.touchEffect->GetComponent<platform::Animator>()->runtimeAnimatorController();
  // The ripple ends by destroying its object, unlike the bullets' clips, whose last event is
  // OnEvent1.
  EXPECT_EQ(ripple->layers().front().states.front().clip->events.back().functionName, "DestroyObject");
  EXPECT_NE(templates.touchEffect->GetComponent<AnimationEventReceiver>(), nullptr);
  for (platform::RectTransform* number : {templates.damageEffect, templates.criticalDamageEffect})
    EXPECT_NE(number->gameObject().GetComponentInChildren<DamageNumberText>(true), nullptr);
}

// Without the objects of the bullet fixture: the main scene's builder makes its own.
using MainSceneBullets = ::testing::Test;

TEST_F(MainSceneBullets, TheMainSceneHasThePoolsTheEffectsAndTheEnemiesLinks) {
  // The enemy manager has to exist before the bullets are built, because the builder writes the
  // dead effect templates into it, as checked further down.
  auto* enemies = platform::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
  MainScreen screen;
  screen.enemies = enemies;  // as BuildEnemies leaves it
  MainSceneBuilder::BuildBullets(screen);
  // This stops the test on a null pointer, which would otherwise match a missing BulletManager
  // instance in the next comparison and pass.
  ASSERT_NE(screen.bullets, nullptr);
  EXPECT_EQ(screen.bullets, BulletManager::Instance());
  EXPECT_NE(screen.bulletTemplates.miboBullet, nullptr);
  EXPECT_TRUE(TimeManager::ExistsInstance());
  EXPECT_TRUE(HitEffectManager::ExistsInstance());
  EXPECT_TRUE(TouchEffectManager::ExistsInstance());
  // An ASSERT here, unlike the lines above, because the next check reads a field through the
  // instance.
  ASSERT_TRUE(DamageEffectManager::ExistsInstance());
  EXPECT_FLOAT_EQ(DamageEffectManager::Instance()->duration, 0.7f);
  // The enemies reach the numbers and the effects through the scene's context.
  EXPECT_EQ(screen.battle->damageEffects.Get(), DamageEffectManager::Instance());
  EXPECT_EQ(screen.battle->hitEffects.Get(), HitEffectManager::Instance());
  EXPECT_EQ(enemies->deadEffectTemplate.Get(), screen.bulletTemplates.deadEffect);
  EXPECT_EQ(enemies->deadFastEffectTemplate.Get(), screen.bulletTemplates.deadFastEffect);
  // The mode is set explicitly so that the count below does not depend on how the manager starts
  // out.
  HitEffectManager::Instance()->SetLowPower(false);
  HitEffectManager::Instance()->CreateEffect(screen.bulletTemplates.deadEffect, {0, 0, 0});
  // Exactly one child shows both that the effect is parented to the manager and that building the
  // scene left no effects there beforehand.
  EXPECT_EQ(HitEffectManager::Instance()->transform().childCount(), 1);
}

}  // namespace
}  // namespace qv
