/*
 * Assembles enemies in code instead of loading them from assets. Instantiate calls Register, which
 * stores a builder under the template's path, and then asks Resources for an object of that path;
 * the builder runs Build on the root. Build gives the root and the figure an animator each, sizes
 * the hit zones from the sprite and adds the enemy component that suits the kind. The clips raise
 * events by name, and EnemyParent listens for several of those names, so a renamed event must
 * change on both sides.
 */
#include "battle/enemy/EnemyTemplates.h"

#include <map>
#include <memory>

#include "battle/FieldLayers.h"
#include "battle/boss/Boss.h"
#include "battle/boss/EnemyCompanion.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/SubEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/io/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "presentation/widgets/AnimationEventReceiver.h"

namespace qv::EnemyTemplates {

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;
using platform::Vector2;

// The folder starts both the template path and the sprite path, since PathOf serves the two.
const char* FolderOf(Kind kind) {
  switch (kind) {
    case Kind::Enemy:
      return "Enemies";
    case Kind::SubEnemy:
      return "SubEnemies";
    case Kind::Boss:
      return "Bosses";
  }
  return "Enemies";
}

// How far the figure comes in from (world units, to the right: enemies face the hero on the left).
float EntryDistance(Kind kind) { return kind == Kind::Boss ? 8.0f : 6.0f; }

// The parameters are declared for all kinds, but only a boss gets the attack, death and retreat
// states. On the root of an enemy or sub-enemy those triggers change no state.
std::shared_ptr<AnimatorController> RootController(Kind kind, bool companion) {
  auto controller = std::make_shared<AnimatorController>(std::string(FolderOf(kind)) + "Root");
  controller->AddInt("Random").AddBool("IsCleared").AddTrigger("Attack").AddTrigger("Dead").AddTrigger("Retreat");
  // The companion's hand-over runs in its death clip; the stage names how it is won (at once on a cleared stage).
  if (companion) controller->AddTrigger("GetCompanion").AddTrigger("FastGetCompanion");
  auto& layer = controller->AddLayer("Base Layer");
  const float entry = EntryDistance(kind);
  // Curve keys are in seconds, event times are fractions of the clip. The figure slides in for 0.6
  // s and is opaque after 0.3 s; "OnPlace" comes at the very start, so the enemy stands in place
  // before it fades in.
  AnimationClip appear("Appear", AppearSeconds);
  appear.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, entry, AppearSeconds, 0))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, AppearSeconds * 0.5f, 1))
      .Event(0, "OnPlace")
      .Event(1, "OnEndAppear");
  // The bob begins and ends at 0, so the loop has no jump.
  AnimationClip idle("Idle", 1.6f, true);
  idle.Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0}, {0.4f, 0.06f}, {0.8f, 0}, {1.2f, -0.06f}, {1.6f, 0}}));
  layer.AddState("Appear", appear);
  layer.AddState("Idle", idle);
  layer.AddTransition("Appear", "Idle").ExitTime(1);
  // Other kinds die through the body animator, so their root needs no more states.
  if (kind != Kind::Boss) return controller;

  // With the present constants the clip lasts 2.5 s: back by 0.6 until 1.2 s, forward to -4.5 at
  // 2.0 s, home at 2.5 s.
  const float attackLength = AttackSeconds + AttackReturnSeconds;
  const float windUp = AttackSeconds * 0.6f;
  AnimationCurve lunge({{0, 0}, {windUp, 0.6f}, {AttackSeconds, -4.5f}, {attackLength, 0}});
  // Read before the curve is moved into the track below; afterwards lunge no longer holds its
  // keys. The hit at 1.7 s falls on the way from 0.6 to -4.5, and as an event time it is 1.7 / 2.5
  // = 0.68.
  const float drawnAtHit = lunge.Evaluate(AttackHitSeconds);
  AnimationClip attack("Attack", attackLength);
  attack.Track(AnimatedProperty::OffsetX, std::move(lunge))
      .Track(AnimatedProperty::Scale,
             AnimationCurve({{0, 1}, {windUp, 0.9f}, {AttackSeconds, 1.15f}, {attackLength, 1}}))
      .Event(AttackHitSeconds / attackLength, "OnAttackHit", {}, 0, drawnAtHit)
      .Event(1, "OnEndAttack");
  // The shake is over at 0.4 s, and the fade runs from 0.56 s to 1.4 s.
  AnimationClip dead("Dead", BossDeadSeconds);
  dead.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(BossDeadSeconds * 0.4f, 1, BossDeadSeconds, 0))
      .Track(AnimatedProperty::Rotation, AnimationCurve({{0, 0}, {0.1f, -6}, {0.2f, 6}, {0.3f, -4}, {0.4f, 0}}));
  // The event numbers do not follow time: "OnEvent3" comes at 0.98 s, before "OnEvent2" at 1.4 s.
  // There is no "OnEndDead" here, so EnemyParent does not destroy the object.
  if (companion) {
    // The companion enemy is won, not destroyed: its receiver's events hand it over, the last removes it.
    dead.Event(0.3f, "OnBeginDeadEffect").Event(0.35f, "OnEvent1").Event(0.7f, "OnEvent3").Event(1, "OnEvent2");
  } else {
    // 0.4 of 1.4 s is 0.56 s, so the death effect appears just as the fade begins.
    dead.Event(0.4f, "OnBeginDeadEffect").Event(1, "OnEndDead");
  }
  // The way in, reversed: out to the entry distance while fading. Neither this state nor "Dead"
  // has a transition back to "Idle".
  AnimationClip retreat("Retreat", RetreatSeconds);
  retreat.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, 0, RetreatSeconds, entry))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, RetreatSeconds, 0));
  layer.AddState("Attack", attack);
  layer.AddState("Dead", dead);
  layer.AddState("Retreat", retreat);
  layer.AddTransition("Attack", "Idle").ExitTime(1);
  layer.AddAnyStateTransition("Attack").If("Attack");
  layer.AddAnyStateTransition("Dead").If("Dead");
  layer.AddAnyStateTransition("Retreat").If("Retreat");
  return controller;
}

// The body's reactions. The stage enemy's and the sub-enemy's death ends here; a boss's ends on its root.
std::shared_ptr<AnimatorController> BodyController(bool deathEvents) {
  auto controller = std::make_shared<AnimatorController>("EnemyBody");
  controller->AddTrigger("Hit").AddTrigger("HitBottom").AddTrigger("HitCritical").AddTrigger("Dead");
  // A boss marks every animator below it as cleared or not; the body keeps the mark for its looks.
  controller->AddBool("IsCleared");
  auto& layer = controller->AddLayer("Base Layer");
  AnimationClip idle("Idle", 1, true);
  AnimationClip hit("Hit", HitSeconds);
  hit.Track(AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {0.06f, 1.12f}, {HitSeconds, 1}}))
      .Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {0.06f, 0.88f}, {HitSeconds, 1}}))
      .Track(AnimatedProperty::OffsetX, AnimationCurve({{0, 0}, {0.06f, 0.08f}, {HitSeconds, 0}}));
  AnimationClip hitBottom("HitBottom", HitSeconds);
  hitBottom.Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {0.06f, 1.1f}, {HitSeconds, 1}}))
      .Track(AnimatedProperty::Rotation, AnimationCurve({{0, 0}, {0.06f, -8}, {HitSeconds, 0}}));
  // Lowering green and blue while red stays gives a red flash, on a clip half as long again as the
  // other hits.
  AnimationClip hitCritical("HitCritical", HitSeconds * 1.5f);
  hitCritical.Track(AnimatedProperty::Scale, AnimationCurve({{0, 1}, {0.08f, 1.2f}, {HitSeconds * 1.5f, 1}}))
      .Track(AnimatedProperty::ColorG, AnimationCurve({{0, 1}, {0.08f, 0.45f}, {HitSeconds * 1.5f, 1}}))
      .Track(AnimatedProperty::ColorB, AnimationCurve({{0, 1}, {0.08f, 0.45f}, {HitSeconds * 1.5f, 1}}));
  AnimationClip dead("Dead", DeadSeconds);
  dead.Track(AnimatedProperty::Scale, AnimationCurve({{0, 1}, {0.15f, 1.15f}, {DeadSeconds, 0.2f}}))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0.2f, 1, DeadSeconds, 0));
  // EnemyParent hears the root's animator and the body's alike. If a boss's body raised these too,
  // "OnEndDead" at 0.8 s would destroy the boss before its 1.4 s root clip had ended.
  if (deathEvents) dead.Event(0.5f, "OnBeginDeadEffect").Event(1, "OnEndDead");
  layer.AddState("Idle", idle);
  layer.AddState("Hit", hit);
  layer.AddState("HitBottom", hitBottom);
  layer.AddState("HitCritical", hitCritical);
  layer.AddState("Dead", dead);
  for (const char* state : {"Hit", "HitBottom", "HitCritical"}) {
    // ToSelf lets a new hit restart a reaction that is still playing; "Dead" below goes without
    // it.
    layer.AddAnyStateTransition(state).If(state).ToSelf();
    layer.AddTransition(state, "Idle").ExitTime(1);
  }
  layer.AddAnyStateTransition("Dead").If("Dead");
  return controller;
}

// Order matters: the sprite gives the size that the zones and the gauge pivot need, and the body
// animator must exist before the zones can point to it.
void Build(GameObject& root, Kind kind, const std::string& name) {
  const bool companion = kind == Kind::Boss && IsCompanionEnemy(name);
  auto* body = root.AddComponent<platform::Rigidbody2D>();
  body->SetBodyType(platform::RigidbodyType2D::Kinematic);
  root.AddComponent<platform::Animator>(RootController(kind, companion));
  if (companion) root.AddComponent<AnimationEventReceiver>();

  auto* figure = GameObject::Create("Body", &root.transform());
  auto* renderer = figure->AddComponent<platform::SpriteRenderer>();
  // A missing sprite gives a placeholder, so there is still a size to work with.
  renderer->SetSprite(platform::Sprite::FindOrPlaceholder(PathOf(kind, name)));
  // Higher orders are drawn in front: sub-enemies over enemies, enemies over bosses.
  renderer->SetSortingOrder(kind == Kind::Boss ? 10 : kind == Kind::Enemy ? 12 : 14);
  auto* bodyAnimator = figure->AddComponent<platform::Animator>(BodyController(kind != Kind::Boss));
  const Vector2 size = renderer->size();

  auto* weakSpot = GameObject::Create("WeakSpot", &root.transform());
  FieldLayers::Use(*weakSpot, FieldLayers::Enemy);
  // Left of the centre and above it, on the side that faces the hero. A 2 by 3 sprite puts it at
  // (-0.24, 0.36) with a radius of 0.36.
  weakSpot->transform().SetLocalPosition({-size.x * 0.12f, size.y * 0.12f, 0});
  auto* weakCollider = weakSpot->AddComponent<platform::CircleCollider2D>();
  weakCollider->SetRadius(std::min(size.x, size.y) * 0.18f);
  weakCollider->SetTrigger(true);
  auto* weakZone = weakSpot->AddComponent<DamageTrigger>();
  weakZone->magnification = WeakSpotMagnification;
  // Both zones are siblings of the figure, so they need this pointer to play its hit reactions.
  weakZone->hitAnimator = bodyAnimator;

  auto* bodyZone = GameObject::Create("BodyZone", &root.transform());
  FieldLayers::Use(*bodyZone, FieldLayers::Enemy);
  auto* bodyCollider = bodyZone->AddComponent<platform::BoxCollider2D>();
  // For the same 2 by 3 sprite the box is 1.6 by 2.4, and the weak spot lies inside it.
  bodyCollider->SetSize({size.x * 0.8f, size.y * 0.8f});
  bodyCollider->SetTrigger(true);
  auto* zone = bodyZone->AddComponent<DamageTrigger>();
  zone->magnification = 1;
  zone->hitAnimator = bodyAnimator;

  EnemyParent* enemy = nullptr;
  switch (kind) {
    case Kind::Enemy:
      enemy = root.AddComponent<Enemy>();
      break;
    case Kind::SubEnemy: {
      auto* sub = root.AddComponent<SubEnemy>();
      sub->subEnemyType = SubEnemyTypeOf(name);
      // A quarter unit above the sprite's top edge: a height of 1 gives 0.75.
      sub->gaugePivot = {0, size.y * 0.5f + 0.25f, 0};
      enemy = sub;
      break;
    }
    case Kind::Boss: {
      enemy = companion ? root.AddComponent<EnemyCompanion>() : root.AddComponent<Boss>();
      auto* attack = GameObject::Create("AttackZone", &root.transform());
      FieldLayers::Use(*attack, FieldLayers::Enemy);
      attack->SetTag(AttackZoneTag);
      // A sprite 4 wide gets a zone centred at -1.6 that reaches from -2.6 to -0.6.
      attack->transform().SetLocalPosition({-size.x * 0.4f, 0, 0});
      auto* attackCollider = attack->AddComponent<platform::BoxCollider2D>();
      attackCollider->SetSize({size.x * 0.5f, size.y * 0.6f});
      attackCollider->SetTrigger(true);
      // Starts switched off, so that merely standing near the hero is not an attack.
      attack->SetActive(false);
      break;
    }
  }
  // No death voice is set here, so Dead plays none unless deadVoiceName is filled elsewhere.
  enemy->deadSEName = kind == Kind::Boss ? BossDeadSEName : DeadSEName;
}

}  // namespace

std::string PathOf(Kind kind, const std::string& templateName) {
  return std::string(FolderOf(kind)) + "/" + templateName;
}

bool Register(Kind kind, const std::string& templateName) {
  // An empty name would leave a path with only the folder.
  if (templateName.empty()) return false;
  const std::string path = PathOf(kind, templateName);
  // Repeated calls keep the first builder. It captures the name by value, since it may run after
  // the caller's string is gone.
  if (!platform::Resources::HasTemplate(path))
    platform::Resources::RegisterTemplate(path,
                                          [kind, templateName](GameObject& root) { Build(root, kind, templateName); });
  return true;
}

GameObject* Instantiate(Kind kind, const std::string& templateName) {
  if (!Register(kind, templateName)) return nullptr;
  return platform::Resources::Instantiate(PathOf(kind, templateName));
}

SubEnemyType SubEnemyTypeOf(const std::string& templateName) {
  static const std::map<std::string, SubEnemyType, std::less<>> kinds{
      {"DoubleMiboFairy", SubEnemyType::DoubleMibo},  {"PowerFairy", SubEnemyType::PlayerPower},
      {"FoxFairy", SubEnemyType::CompanionPower1},    {"OwlFairy", SubEnemyType::CompanionPower2},
      {"TurtleFairy", SubEnemyType::CompanionPower3}, {"BunnyFairy", SubEnemyType::CompanionPower4},
      {"DragonFairy", SubEnemyType::CompanionPower5}, {"WeakenFairy", SubEnemyType::EnemyHP},
      {"LuckyFairy", SubEnemyType::EnemyPoint},       {"BombBug", SubEnemyType::Bomb}};
  const auto it = kinds.find(templateName);
  // A name that is not in the table, or is spelled in another case, becomes a Normal sub-enemy.
  return it == kinds.end() ? SubEnemyType::Normal : it->second;
}

bool IsCompanionEnemy(const std::string& templateName) {
  // Something must stand before the ending: "FoxWild" passes, "Wild" alone does not.
  return templateName.size() > 4 && templateName.ends_with("Wild");
}

}  // namespace qv::EnemyTemplates
