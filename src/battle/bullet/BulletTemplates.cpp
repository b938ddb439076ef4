/*
 * Builds in code the inactive objects that later bullets, effects and damage numbers are copied
 * from. BuildBulletTemplates makes the parent first, then the effects, then the bullets that point
 * at the hit effect, and last the damage numbers. BuildBullet gives each bullet its shared parts
 * from a BulletLook, and its caller adds the collider, since the shape differs by bullet. Hit
 * looks and pops are animation clips made here, whose events or particle receivers tell when an
 * object is done. CostumeBulletTemplate adds further thrown bullets under the same parent later,
 * on demand, so it needs the result of BuildBulletTemplates.
 */
#include "battle/bullet/BulletTemplates.h"

#include <memory>
#include <string>

#include "battle/FieldLayers.h"
#include "battle/bullet/Bullet.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/effects/DamageNumberText.h"
#include "core/time/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Particles.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "presentation/widgets/ParticleEventReceiver.h"
#include "presentation/widgets/TypefaceAnimator.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// ---- what the scene chooses (world units, seconds) ----
constexpr int kBulletSortingOrder = 20;
// Effects lie over the bullets at 20. The offsets used below build on this value: an effect's
// sparks get 31 and the touch ripple 35, so raising it moves them all together.
constexpr int kEffectSortingOrder = 30;
constexpr float kMiboBulletRadius = 0.2f;
constexpr float kMachineGunRadius = 0.14f;
constexpr float kCutterRadius = 0.4f;
constexpr float kCompanionBulletRadius = 0.2f;
constexpr Vector2 kLaserSize{2.4f, 0.4f};
constexpr float kHitSeconds = 0.25f;
constexpr float kHitCriticalSeconds = 0.4f;
constexpr float kFlySpinSeconds = 0.6f;
constexpr float kCutterSpinSeconds = 0.3f;
constexpr float kEffectSeconds = 0.35f;
constexpr float kTouchSeconds = 0.4f;
constexpr float kDamageNumberSeconds = 0.7f;
constexpr float kCriticalNumberSeconds = 0.9f;
constexpr Vector2 kDamageNumberSize{260, 64};
constexpr int kDamageNumberTextSize = 30;
constexpr int kCriticalNumberTextSize = 40;
constexpr Color kDamageNumberColor(1, 1, 1);
constexpr Color kNumberEdgeColor = UiKit::kInk;
constexpr Vector2 kNumberEdgeOffset{3, -3};
constexpr Color kCriticalNumberColor = UiKit::kGold;
constexpr Color kSparkColor = UiKit::Rgb(0xFFE07A);
inline const std::string kHitSE = "Sounds/SE/se_36_hit_effect";
// The order matters: index 0 is companion id 1 and index 4 is id 5. Each name also becomes part of
// an object name and a sprite path, so "Fox" gives "CompanionBulletFox" and
// "Bullets/CompanionFox". If CompanionCount grows, a name must be added too, because a missing
// entry would be a null pointer that cannot become a string.
constexpr std::array<const char*, BulletTemplates::CompanionCount> kCompanionSpecies{"Fox", "Owl", "Turtle", "Bunny",
                                                                                     "Dragon"};

// The clip a hit look ends with: the bullet pops and fades, and its last event hands it back.
AnimationClip HitClip(const std::string& name, float seconds, float peakScale, float turn) {
  AnimationClip clip(name, seconds);
  // The times scale with the clip's length. With 0.25 seconds and a peak of 1.6, the sprite grows
  // to 1.6 at 0.075 seconds, then shrinks to 1.28 at the end while it fades out.
  clip.Track(AnimatedProperty::Scale,
             AnimationCurve({{0, 1}, {seconds * 0.3f, peakScale}, {seconds, peakScale * 0.8f}}))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(seconds * 0.3f, 1, seconds, 0))
      .Track(AnimatedProperty::Rotation, AnimationCurve::Linear(0, 0, seconds, turn))
      .Event(1, "OnEvent1");
  return clip;
}

AnimationClip SpinClip(float seconds) {
  AnimationClip clip("Fly", seconds, true);
  // A whole turn, so the end angle looks the same as the start and the repeat shows no jump.
  clip.Track(AnimatedProperty::Rotation, AnimationCurve::Linear(0, 0, seconds, -360));
  return clip;
}

// Flying, and the hit looks: a thrown bullet has four ("Hit" with "Random" 0 to 3), others one.
std::shared_ptr<AnimatorController> HitController(const std::string& name, bool thrown) {
  auto controller = std::make_shared<AnimatorController>(name);
  // Both kinds declare the same parameters, though only the transitions of a thrown bullet read
  // "Random".
  controller->AddTrigger("Hit").AddTrigger("HitCritical").AddInt("Random");
  auto& layer = controller->AddLayer("Base Layer");
  // No transition leads back to "Fly", so a bullet that has entered a hit look does not resume
  // flying through this controller. The spin of a thrown bullet is fixed here and does not come
  // from BulletLook's spinSeconds.
  layer.AddState("Fly", thrown ? SpinClip(kFlySpinSeconds) : AnimationClip("Fly", 1, true));
  layer.AddState("HitCritical", HitClip("HitCritical", kHitCriticalSeconds, 2.2f, 90));
  layer.AddAnyStateTransition("HitCritical").If("HitCritical");
  if (!thrown) {
    layer.AddState("Hit", HitClip("Hit", kHitSeconds, 1.6f, 0));
    layer.AddAnyStateTransition("Hit").If("Hit");
    return controller;
  }
  // One peak and one turn for each look, paired by index. If the variation count grows without new
  // values here, the extra entries become 0, and a peak of 0 would shrink the sprite away instead
  // of popping it.
  constexpr std::array<float, BulletParent::ThrowedHitVariationCount> peaks{1.5f, 1.8f, 1.4f, 1.7f};
  constexpr std::array<float, BulletParent::ThrowedHitVariationCount> turns{0, 45, -45, 180};
  for (int look = 0; look < BulletParent::ThrowedHitVariationCount; ++look) {
    const std::string state = "Hit" + std::to_string(look);
    const auto at = static_cast<std::size_t>(look);
    layer.AddState(state, HitClip(state, kHitSeconds, peaks[at], turns[at]));
    // Both conditions have to hold, so "Random" must have its value by the time "Hit" is handled.
    // With "Random" at 2 the state is "Hit2", with peak 1.4 and turn -45; a value outside the
    // range matches no look.
    layer.AddAnyStateTransition(state).If("Hit").Equals("Random", look);
  }
  return controller;
}

// For bullets without a hit look: there is a single state and no triggers. A spin time of 0 gives
// a still clip, which also keeps SpinClip from being made with no length.
std::shared_ptr<AnimatorController> FlyController(const std::string& name, float spinSeconds) {
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddLayer("Base Layer")
      .AddState("Fly", spinSeconds > 0 ? SpinClip(spinSeconds) : AnimationClip("Fly", 1, true));
  return controller;
}

// What differs between bullets, with defaults for the plain case. The callers fill it with
// designated initializers, which C++ requires in declaration order, so moving a field here can
// stop them compiling.
struct BulletLook {
  std::string name;
  std::string sprite;
  TimeGroup group = TimeGroup::PlayerPosition;
  BulletOwner owner = BulletOwner::Player;
  bool penetrate = false;
  // Chooses several things together: gravity, the spinning flight, the set of numbered hit looks
  // and the bullet's isThrowedBullet flag.
  bool thrown = false;
  bool hitLook = true;  // a hit animation (with its receiver) instead of a return at once
  // Seconds for one turn, read only when hitLook is false; 0 means no spin.
  float spinSeconds = 0;
};

// The parts every bullet has: the sprite, the body (gravity only for thrown ones), the animator in the bullet's
// time group, the receiver of the hit look's events, and the bullet component of type T.
template <class T>
T* BuildBullet(Transform& parent, const BulletLook& look, GameObject* hitEffect) {
  GameObject* object = GameObject::Create(look.name, &parent);
  FieldLayers::Use(*object, FieldLayers::Bullet);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder(look.sprite));
  renderer->SetSortingOrder(kBulletSortingOrder);
  auto* body = object->AddComponent<Rigidbody2D>();
  body->SetGravityScale(look.thrown ? 1.0f : 0.0f);
  body->SetFreezeRotation(true);
  body->SetBullet(true);
  object->AddComponent<Animator>(look.hitLook ? HitController(look.name, look.thrown)
                                              : FlyController(look.name, look.spinSeconds));
  // The same group goes to the bullet component below, so the animation and the bullet follow one
  // time group. Change both together.
  object->AddComponent<TimeManagedAnimator>()->group = look.group;
  // Only the hit clips carry events; the flying clips have none, so a bullet without a hit look
  // needs no receiver.
  if (look.hitLook) object->AddComponent<AnimationEventReceiver>();
  T* bullet = object->AddComponent<T>();
  // A pointer to the shared effect template, not a copy, so the effect has to be built before the
  // bullet.
  bullet->hitEffectTemplate = hitEffect;
  bullet->hitSEName = kHitSE;
  bullet->isThrowedBullet = look.thrown;
  bullet->timeGroup = look.group;
  bullet->bulletOwner = look.owner;
  bullet->isPenetrate = look.penetrate;
  return bullet;
}

// Takes a Component, so it serves Bullet and CompanionBullet alike. The laser does not use it,
// because its long beam needs a box.
void CircleTrigger(Component& bullet, float radius) {
  auto* circle = bullet.gameObject().AddComponent<CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetTrigger(true);
}

// A sprite that pops and fades with a burst of sparks; its receiver reports when the sparks are gone.
GameObject* BuildEffect(Transform& parent, const std::string& name, const std::string& sprite, int sparks,
                        float sparkSpeed) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder(sprite));
  renderer->SetSortingOrder(kEffectSortingOrder);
  auto controller = std::make_shared<AnimatorController>(name);
  AnimationClip pop("Play", kEffectSeconds);
  // The sprite starts at half size, reaches 1.15 at 0.14 seconds and drifts on to 1.3 at 0.35,
  // fading during that second part.
  pop.Track(AnimatedProperty::Scale,
            AnimationCurve({{0, 0.5f}, {kEffectSeconds * 0.4f, 1.15f}, {kEffectSeconds, 1.3f}}))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(kEffectSeconds * 0.4f, 1, kEffectSeconds, 0));
  AnimationClip done("Done", 1, true);
  // Holds the sprite at zero alpha after the pop, so it stays hidden for as long as the object
  // remains.
  done.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 0));
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Play", pop);
  layer.AddState("Done", done);
  // Leaves "Play" when the clip has run once, with no trigger needed. Nothing leads back from
  // "Done".
  layer.AddTransition("Play", "Done").ExitTime(1);
  object->AddComponent<Animator>(controller);
  // When no particle system comes back, the effect keeps its sprite pop and its receiver and just
  // has no sparks.
  if (ParticleSystem* burst = Particles::Add(*object)) {
    burst->main.duration = kEffectSeconds;
    burst->main.loop = false;
    // Sparks start at time 0 and live as long as the sprite's pop, so both end at about the same
    // moment.
    burst->main.startLifetime = kEffectSeconds;
    // Each spark's speed lies between half and full sparkSpeed: 1.5 to 3 for "HitEffect", which
    // passes 3.
    burst->main.startSpeed = MinMaxCurve::TwoConstants(sparkSpeed * 0.5f, sparkSpeed);
    burst->main.startSize = MinMaxCurve::TwoConstants(0.05f, 0.11f);
    burst->main.startColor = kSparkColor;
    // No steady stream: all the sparks come from the single burst at time 0.
    burst->emission.rateOverTime = 0.0f;
    burst->emission.bursts = {{0, sparks}};
    burst->shape.angle = 180;
    burst->SetSortingOrder(kEffectSortingOrder + 1);
  }
  object->AddComponent<ParticleEventReceiver>();
  return object;
}

// Has no particles, so the end is told by an animation event, which is why it carries an
// AnimationEventReceiver and not the particle one.
GameObject* BuildTouchEffect(Transform& parent) {
  GameObject* object = GameObject::Create("TouchEffect", &parent);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder("Effects/TouchEffect"));
  renderer->SetSortingOrder(kEffectSortingOrder + 5);
  auto controller = std::make_shared<AnimatorController>("TouchEffect");
  AnimationClip ripple("Play", kTouchSeconds);
  ripple.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 0.3f, kTouchSeconds, 1.2f))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(kTouchSeconds * 0.3f, 1, kTouchSeconds, 0))
      .Event(1, "DestroyObject");
  controller->AddLayer("Base Layer").AddState("Play", ripple);
  object->AddComponent<Animator>(controller);
  object->AddComponent<AnimationEventReceiver>();
  return object;
}

// A number's text (the unit-letter text, or its dark edge behind it) with its pop-and-fade animation.
template <class T>
T* NumberText(RectTransform& root, const std::string& name, int size, Color color, Vector2 offset, float seconds,
              float fromScale) {
  auto* label = UiKit::Node(name, root.transform());
  label->Stretch();
  // Equal minimum and maximum offsets shift the stretched label without changing its size: {3, -3}
  // moves the edge text 3 right and 3 down.
  label->SetOffsetMin(offset);
  label->SetOffsetMax(offset);
  auto* text = UiKit::TextOn<T>(*label, size, color);
  text->SetFontStyle(FontStyle::Bold);
  // A long number runs past the box's sides instead of breaking onto a second line.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  auto* animation = label->gameObject().AddComponent<TypefaceAnimator>();
  animation->duration = seconds;
  animation->fromScale = fromScale;
  animation->toAlpha = 0;
  return text;
}

RectTransform* BuildDamageNumber(Transform& parent, const std::string& name, int size, Color color, float seconds,
                                 float fromScale) {
  auto* root = UiKit::Node(name, parent);
  root->SetSizeDelta(kDamageNumberSize);
  // The edge is made first so that it is drawn behind the number. Both get the same size, seconds
  // and starting scale; otherwise the edge would drift away from the digits during the animation.
  NumberText<Text>(*root, std::string(DamageNumberText::ShadowName), size, kNumberEdgeColor, kNumberEdgeOffset, seconds,
                   fromScale);
  NumberText<DamageNumberText>(*root, "Text", size, color, {0, 0}, seconds, fromScale);
  return root;
}

// The hero's thrown bullet: a seed by default, a costume's own look when body and headgear agree.
Bullet* ThrownBullet(Transform& inside, const std::string& name, const std::string& sprite, GameObject* hitEffect) {
  // The fields left out keep their defaults, so this bullet does not penetrate and has a hit look.
  Bullet* bullet = BuildBullet<Bullet>(
      inside, {.name = name, .sprite = sprite, .owner = BulletOwner::Player, .thrown = true}, hitEffect);
  CircleTrigger(*bullet, kMiboBulletRadius);
  return bullet;
}

}  // namespace

Bullet* CostumeBulletTemplate(const BulletTemplates& templates, const std::string& bulletName) {
  if (bulletName.empty() || !templates.root) return nullptr;
  const std::string name = "CostumeBullet" + bulletName;
  // The object's name serves as the key of the cache: "Abc" is looked up as "CostumeBulletAbc".
  // Without this search each request would add another child. Callers asking for the same name
  // share one template, so a change to it reaches them all.
  if (Transform* made = templates.root->transform().Find(name)) return made->gameObject().GetComponent<Bullet>();
  return ThrownBullet(templates.root->transform(), name, "CostumeBullets/" + bulletName, templates.hitEffect);
}

BulletTemplates BuildBulletTemplates(Transform* parent) {
  BulletTemplates made;
  made.root = GameObject::Create("BulletTemplates", parent);
  // Switched off before any child is made, so no template is ever active in the scene, not even
  // while it is being built.
  made.root->SetActive(false);
  Transform& inside = made.root->transform();

  // The effects come before the bullets because each bullet stores made.hitEffect as it is built;
  // in the other order it would store null.
  made.hitEffect = BuildEffect(inside, "HitEffect", "Effects/HitEffect", 8, 3.0f);
  made.bossAttackHitEffect = BuildEffect(inside, "BossAttackHitEffect", "Effects/BossAttackHitEffect", 14, 4.5f);
  made.deadEffect = BuildEffect(inside, "DeadEffect", "Effects/DeadEffect", 16, 3.5f);
  made.deadFastEffect = BuildEffect(inside, "DeadFastEffect", "Effects/DeadFastEffect", 16, 4.5f);
  made.touchEffect = BuildTouchEffect(inside);

  made.miboBullet = ThrownBullet(inside, "MiboBullet", "Bullets/MiboBullet", made.hitEffect);

  made.laserBullet = BuildBullet<Bullet>(inside,
                                         {.name = "LaserBullet",
                                          .sprite = "Bullets/LaserBeam",
                                          .owner = BulletOwner::Skill,
                                          .penetrate = true,
                                          .hitLook = false},
                                         made.hitEffect);
  // BuildBullet adds no collider, so the laser gets its own, 2.4 by 0.4 units.
  auto* beam = made.laserBullet->gameObject().AddComponent<BoxCollider2D>();
  beam->SetSize(kLaserSize);
  beam->SetTrigger(true);

  made.machineGunBullet = BuildBullet<Bullet>(
      inside, {.name = "MachineGunBullet", .sprite = "Bullets/MachineGunBullet", .owner = BulletOwner::Skill},
      made.hitEffect);
  CircleTrigger(*made.machineGunBullet, kMachineGunRadius);

  // Its own time group lets cutters run at a different pace from the other bullets. As it has no
  // hit look, spinSeconds applies: one turn every 0.3 seconds.
  made.cutterBullet = BuildBullet<Bullet>(inside,
                                          {.name = "CutterBullet",
                                           .sprite = "Bullets/CutterBullet",
                                           .group = TimeGroup::CutterBullet,
                                           .owner = BulletOwner::Skill,
                                           .penetrate = true,
                                           .hitLook = false,
                                           .spinSeconds = kCutterSpinSeconds},
                                          made.hitEffect);
  CircleTrigger(*made.cutterBullet, kCutterRadius);

  for (std::size_t i = 0; i < kCompanionSpecies.size(); ++i) {
    const std::string species = kCompanionSpecies[i];
    CompanionBullet* bullet = BuildBullet<CompanionBullet>(
        inside,
        {.name = "CompanionBullet" + species, .sprite = "Bullets/Companion" + species, .owner = BulletOwner::Companion},
        made.hitEffect);
    CircleTrigger(*bullet, kCompanionBulletRadius);
    // Index i belongs to companion id i + 1, as set by the order of kCompanionSpecies.
    made.companionBullets[i] = bullet;
  }

  made.damageEffect =
      BuildDamageNumber(inside, "DamageEffect", kDamageNumberTextSize, kDamageNumberColor, kDamageNumberSeconds, 1.5f);
  // Critical numbers differ only in values: larger text, gold, 0.9 seconds instead of 0.7, and a
  // larger starting scale.
  made.criticalDamageEffect = BuildDamageNumber(inside, "CriticalDamageEffect", kCriticalNumberTextSize,
                                                kCriticalNumberColor, kCriticalNumberSeconds, 1.7f);
  // The struct holds plain pointers to objects under root, so copies of it refer to the same
  // templates and are valid only while root lives.
  return made;
}

}  // namespace qv
