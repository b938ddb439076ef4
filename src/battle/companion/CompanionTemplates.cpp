/*
 * Builds the companions, their bullets and the reinforce burst in code as named resource
 * templates. A form name leads to a path; the path is registered with a builder function if it has
 * none yet, and then loaded or instantiated. Building a companion also fetches its normal and
 * critical bullet templates, so the bullets are registered along the way. Forms of one kind share
 * those bullets, and all companions share one animator controller.
 */
#include "battle/companion/CompanionTemplates.h"

#include <array>
#include <memory>

#include "battle/FieldLayers.h"
#include "battle/companion/Companion.h"
#include "battle/companion/CompanionBullet.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/io/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace qv::CompanionTemplates {

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;

// Matched as case-sensitive prefixes of a form name, in this order; the matched text goes into the
// bullet path and the bullet sprite name.
constexpr std::array<const char*, 5> kKinds{"Fox", "Owl", "Turtle", "Bunny", "Dragon"};
constexpr float kBulletRadius = 0.12f;
constexpr float kCriticalScale = 1.6f;

std::string BulletPath(const std::string& kind, bool critical) {
  return "CompanionBullets/" + kind + (critical ? "Critical" : "");
}

// Built on the first call and kept for the rest of the program. Key times are fractions of the
// clip length constants, so changing a constant stretches its clip without touching the keys.
std::shared_ptr<AnimatorController> Controller() {
  static std::shared_ptr<AnimatorController> shared = [] {
    auto controller = std::make_shared<AnimatorController>("Companion");
    controller->AddTrigger("Join").AddTrigger("Shot").AddTrigger("Evolve");
    auto& layer = controller->AddLayer("Base Layer");
    AnimationClip idle("Idle", IdleSeconds, true);
    // With 1.4 seconds the figure is highest at 0.35 and lowest at 1.05, and ends at 0 where it
    // began, so the loop has no jump.
    idle.Track(AnimatedProperty::OffsetY,
               AnimationCurve({{0, 0}, {IdleSeconds * 0.25f, 0.05f}, {IdleSeconds * 0.75f, -0.05f}, {IdleSeconds, 0}}));
    AnimationClip join("Join", JoinSeconds);
    // With 0.8 seconds the slide from 2.5 units left ends at 0.56, with a hop that peaks at 0.28;
    // the fade-in is done at 0.32.
    join.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, -2.5f, JoinSeconds * 0.7f, 0))
        .Track(AnimatedProperty::OffsetY,
               AnimationCurve({{0, 0}, {JoinSeconds * 0.35f, 0.4f}, {JoinSeconds * 0.7f, 0}}))
        .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, JoinSeconds * 0.4f, 1));
    AnimationClip shot("Shot", ShotSeconds);
    shot.Track(AnimatedProperty::OffsetX, AnimationCurve({{0, 0}, {ShotSeconds * 0.3f, -0.08f}, {ShotSeconds, 0}}))
        .Track(AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {ShotSeconds * 0.3f, 1.08f}, {ShotSeconds, 1}}));
    AnimationClip evolve("Evolve", EvolveSeconds);
    // With 1.2 seconds the figure grows from 0.4 to 1.25 times its size at 0.6 and settles at 1;
    // the fade from 0.3 is over at 0.36.
    evolve
        .Track(AnimatedProperty::Scale, AnimationCurve({{0, 0.4f}, {EvolveSeconds * 0.5f, 1.25f}, {EvolveSeconds, 1}}))
        .Track(AnimatedProperty::ColorB, AnimationCurve({{0, 0.4f}, {EvolveSeconds * 0.5f, 1}, {EvolveSeconds, 1}}))
        .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0.3f, EvolveSeconds * 0.3f, 1));
    layer.AddState("Idle", idle);
    layer.AddState("Join", join);
    layer.AddState("Shot", shot);
    layer.AddState("Evolve", evolve);
    // Trigger and state share a name, so one string serves for both. A trigger works from any
    // state, even its own, and exit time 1 lets the clip play to its end before Idle.
    for (const char* state : {"Join", "Shot", "Evolve"}) {
      layer.AddAnyStateTransition(state).If(state).ToSelf();
      layer.AddTransition(state, "Idle").ExitTime(1);
    }
    return controller;
  }();
  return shared;
}

// Removes the reinforce burst once its clip has played.
class ReinforceEffect final : public platform::Component {
 public:
  // The wait equals the clip length used in BuildReinforce, so the object goes when its alpha has
  // reached 0.
  void Start() override {
    SceneTimerExtensions::CallWaitForSeconds(this, ReinforceSeconds, [this] { platform::Destroy(&gameObject()); });
  }
};

void BuildReinforce(GameObject& root) {
  auto controller = std::make_shared<AnimatorController>("CompanionReinforce");
  AnimationClip play("Play", ReinforceSeconds);
  // The burst stays opaque until 0.18 of its 0.6 seconds, then fades to 0 while it still grows to
  // 1.8.
  play.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 0.5f, ReinforceSeconds, 1.8f))
      .Track(AnimatedProperty::Alpha, AnimationCurve::Linear(ReinforceSeconds * 0.3f, 1, ReinforceSeconds, 0));
  controller->AddLayer("Base Layer").AddState("Play", play);
  auto* renderer = root.AddComponent<platform::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::FindOrPlaceholder("Effects/TouchEffect"));
  renderer->SetSortingOrder(18);
  root.AddComponent<platform::Animator>(controller);
  root.AddComponent<ReinforceEffect>();
}

void BuildBullet(GameObject& root, const std::string& kind, bool critical) {
  FieldLayers::Use(root, FieldLayers::Bullet);
  auto* body = root.AddComponent<platform::Rigidbody2D>();
  body->SetBodyType(platform::RigidbodyType2D::Kinematic);
  auto* collider = root.AddComponent<platform::CircleCollider2D>();
  collider->SetRadius(kBulletRadius * (critical ? kCriticalScale : 1.0f));
  collider->SetTrigger(true);
  auto* renderer = root.AddComponent<platform::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::FindOrPlaceholder("Bullets/Companion" + kind));
  renderer->SetSortingOrder(20);
  if (critical) root.transform().SetLocalScale({kCriticalScale, kCriticalScale, 1});
  auto* bullet = root.AddComponent<CompanionBullet>();
  bullet->bulletOwner = BulletOwner::Companion;
  bullet->hitSEName = HitSEName;
  bullet->timeGroup = TimeGroup::UnManaged;
  bullet->speed = BulletSpeed;
  bullet->angleSpeed = BulletAngleSpeed;
  bullet->lifeTime = BulletLifeTime;
  bullet->rigidbody2d = body;
}

void RegisterBullet(const std::string& kind, bool critical) {
  const std::string path = BulletPath(kind, critical);
  // The check keeps a path from being registered twice; kind and critical are captured by value so
  // the builder does not depend on this call's arguments.
  if (!platform::Resources::HasTemplate(path))
    platform::Resources::RegisterTemplate(path,
                                          [kind, critical](GameObject& root) { BuildBullet(root, kind, critical); });
}

void Build(GameObject& root, const std::string& name) {
  auto* animator = root.AddComponent<platform::Animator>(Controller());
  auto* figure = GameObject::Create("Body", &root.transform());
  auto* renderer = figure->AddComponent<platform::SpriteRenderer>();
  renderer->SetSprite(platform::Sprite::FindOrPlaceholder(PathOf(name)));
  renderer->SetSortingOrder(16);
  auto* companion = root.AddComponent<Companion>();
  companion->animator = animator;
  companion->shotSEName = ShotSEName;
  // The sprite follows the full form name while the bullets follow its kind: FoxKit shows
  // Companions/FoxKit and shoots CompanionBullets/Fox and CompanionBullets/FoxCritical.
  const std::string kind = KindOf(name);
  companion->bulletTemplate = BulletTemplate(kind, false);
  companion->criticalBulletTemplate = BulletTemplate(kind, true);
}

}  // namespace

std::string PathOf(const std::string& templateName) { return "Companions/" + templateName; }

GameObject* ReinforceEffectTemplate() {
  const std::string path = "Effects/CompanionReinforce";
  if (!platform::Resources::HasTemplate(path)) platform::Resources::RegisterTemplate(path, BuildReinforce);
  return platform::Resources::LoadTemplate(path);
}

std::string KindOf(const std::string& templateName) {
  for (const char* kind : kKinds)
    if (templateName.starts_with(kind)) return kind;
  // A form that matches no prefix gets bullet templates under its own name.
  return templateName;
}

CompanionBullet* BulletTemplate(const std::string& kind, bool critical) {
  // Registration comes first so the path has a builder when it is loaded.
  RegisterBullet(kind, critical);
  GameObject* bulletTemplate = platform::Resources::LoadTemplate(BulletPath(kind, critical));
  return bulletTemplate ? bulletTemplate->GetComponent<CompanionBullet>() : nullptr;
}

bool Register(const std::string& templateName) {
  if (templateName.empty()) return false;
  const std::string path = PathOf(templateName);
  if (!platform::Resources::HasTemplate(path))
    platform::Resources::RegisterTemplate(path, [templateName](GameObject& root) { Build(root, templateName); });
  return true;
}

Companion* Instantiate(const std::string& templateName, platform::Transform* parent) {
  if (!Register(templateName)) return nullptr;
  GameObject* object = platform::Resources::Instantiate(PathOf(templateName), parent);
  return object ? object->GetComponent<Companion>() : nullptr;
}

}  // namespace qv::CompanionTemplates
