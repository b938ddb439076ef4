/*
 * Builds in code the animator controllers, sprite templates and effect objects that the hero and
 * his costumes are drawn with. Small curve helpers make the clips, and the controller functions
 * assemble them into state machines that are built once and then shared read-only. The register
 * functions store builders under resource paths and skip a path that already exists, so a repeated
 * call changes nothing. They have to run before Mibo or Player asks for those paths.
 */
#include "battle/hero/HeroClips.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/hero/Costume.h"
#include "battle/hero/Mibo.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/types/Const.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace qv::HeroClips {

using namespace qv::platform;

namespace {

// The base layer: a costume body draws at 21 and headgear at 22, both counted from this value,
// while an effect at 19 stays behind the look.
constexpr int kLookSortingOrder = 20;

// The constant scale of 1 changes nothing visible; it gives the state a clip with a length, which
// ExitTime needs. It loops, so an idle state can last as long as it has to.
AnimationClip Still(std::string name, float seconds = 0.05f) {
  AnimationClip clip(std::move(name), seconds, true);
  clip.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, seconds, 1));
  return clip;
}

// A loop rising and falling by `height` over `seconds`.
AnimationClip Bob(std::string name, float seconds, float height) {
  AnimationClip clip(std::move(name), seconds, true);
  clip.Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0}, {seconds / 2, height}, {seconds, 0}}));
  return clip;
}

// A one-off squash and stretch of the vertical scale.
AnimationClip Squash(std::string name, float seconds, float low, float high) {
  AnimationClip clip(std::move(name), seconds);
  // The keys sit at 30%, 60% and the end: a shot of 0.25 seconds is squashed to 0.9 at 0.075,
  // stretched to 1.08 at 0.15 and back to 1 at 0.25, so Idle takes over from normal height.
  clip.Track(AnimatedProperty::ScaleY,
             AnimationCurve({{0, 1}, {seconds * 0.3f, low}, {seconds * 0.6f, high}, {seconds, 1}}));
  return clip;
}

AnimationClip Hop(std::string name, float seconds, float height) {
  AnimationClip clip(std::move(name), seconds);
  clip.Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0}, {seconds / 2, height}, {seconds, 0}}));
  return clip;
}

// Defeat and Restart use mirrored angles, 0 to 90 and 90 to 0, so the fall, the lying pose and the
// rise join without a jump.
AnimationClip Turn(std::string name, float seconds, float from, float to) {
  AnimationClip clip(std::move(name), seconds);
  clip.Track(AnimatedProperty::Rotation, AnimationCurve::EaseInOut(0, from, seconds, to));
  return clip;
}

}  // namespace

// The static local is built on the first call and shared by later ones, so no state of a single
// hero may be kept in it. Both cues can start from any state and fall back to Idle after one pass.
std::shared_ptr<const AnimatorController> HeroController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("Hero");
    c->AddTrigger("Begin").AddTrigger("Restart");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Idle", Still("Idle"));
    layer.AddState("Begin", Hop("Begin", CueSeconds, 0.3f));
    layer.AddState("Restart", Still("Restart", RestartSeconds));
    layer.AddAnyStateTransition("Begin").If("Begin");
    layer.AddAnyStateTransition("Restart").If("Restart");
    layer.AddTransition("Begin", "Idle").ExitTime(1);
    layer.AddTransition("Restart", "Idle").ExitTime(1);
    return c;
  }();
  return controller;
}

// The graph has three parts: cues that return to Idle, the sleep and dash loops, and the defeat
// chain of Hit, Defeat, Down and Restart. Player fires these triggers by name, so a name changed
// here must change there too.
std::shared_ptr<const AnimatorController> SpriteController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("HeroSprite");
    for (const char* trigger : {"Shot", "Sleep", "SleepAvatar", "ResetSleep", "Skill", "Hit", "Restart", "Retreat",
                                "GetCompanion", "Glad", "Start"})
      c->AddTrigger(trigger);
    c->AddFloat("ShotInterval").AddBool("SpeedUp").AddBool("Talk").AddBool("Talking");
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Idle", Bob("Idle", 1.2f, 0.05f));
    layer.AddState("Shot", Squash("Shot", ShotSeconds, 0.9f, 1.08f));
    layer.AddState("Skill", Squash("Skill", SkillSeconds, 0.85f, 1.15f));
    AnimationClip sleep("Sleep", 2, true);
    sleep.Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 0.94f}, {1, 0.9f}, {2, 0.94f}}));
    layer.AddState("Sleep", std::move(sleep));
    layer.AddState("Hit", Squash("Hit", HitSeconds, 0.8f, 1.0f));
    AnimationClip defeat = Turn("Defeat", DefeatSeconds, 0, 90);
    defeat.Event(1, std::string(EndDefeatEvent));
    layer.AddState("Defeat", std::move(defeat));
    // Defeat plays once, so this short loop holds the hero at 90 degrees until the restart comes.
    AnimationClip down("Down", 0.05f, true);
    down.Track(AnimatedProperty::Rotation, AnimationCurve::Constant(0, 0.05f, 90));
    layer.AddState("Down", std::move(down));
    AnimationClip restart = Turn("Restart", RestartSeconds, 90, 0);
    restart.Event(1, std::string(EndRestartEvent));
    layer.AddState("Restart", std::move(restart));
    layer.AddState("Glad", Hop("Glad", GladSeconds, 0.35f));
    layer.AddState("Dash", Bob("Dash", 0.3f, 0.12f));
    layer.AddState("Retreat", Hop("Retreat", CueSeconds, 0.2f));
    layer.AddState("GetCompanion", Squash("GetCompanion", CueSeconds, 0.9f, 1.1f));
    layer.AddState("Start", Hop("Start", CueSeconds, 0.25f));

    // Cues that play from anywhere but the defeat, then settle back.
    for (const char* cue : {"Shot", "Skill", "Glad", "Retreat", "GetCompanion", "Start"}) {
      // Hit, Defeat, Down and Restart are not in this list, so a late shot or cheer can't lift a
      // fallen hero. Each cue gets 8 entries from the 9 states, since its own state is skipped.
      for (const char* from : {"Idle", "Shot", "Skill", "Sleep", "Glad", "Dash", "Retreat", "GetCompanion", "Start"})
        if (std::string(from) != cue) layer.AddTransition(from, cue).If(cue);
      layer.AddTransition(cue, "Idle").ExitTime(1);
    }
    layer.AddTransition("Idle", "Sleep").If("Sleep");
    layer.AddTransition("Idle", "Sleep").If("SleepAvatar");
    layer.AddTransition("Sleep", "Idle").If("ResetSleep");
    // SpeedUp is a lasting flag, not a pulse: a cue fired while dashing settles in Idle, and this
    // transition then leads back to Dash while the flag stays true.
    layer.AddTransition("Idle", "Dash").If("SpeedUp");
    layer.AddTransition("Dash", "Idle").IfNot("SpeedUp");
    layer.AddAnyStateTransition("Hit").If("Hit");
    layer.AddTransition("Hit", "Defeat").ExitTime(1);
    layer.AddTransition("Defeat", "Down").ExitTime(1);
    layer.AddTransition("Down", "Restart").If("Restart");
    // Lets a restart that comes during the fall begin at once instead of waiting for Down.
    layer.AddTransition("Defeat", "Restart").If("Restart");
    layer.AddTransition("Restart", "Idle").ExitTime(1);
    return c;
  }();
  return controller;
}

// Runs on the look's own object, apart from the hero sprite's controller, so breathing and talking
// go on independently of shots and skills. One flag drives both directions.
std::shared_ptr<const AnimatorController> LookController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("MiboLook");
    c->AddBool("Talking");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip breathe("Idle", 1.6f, true);
    breathe.Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {0.8f, 1.03f}, {1.6f, 1}}));
    layer.AddState("Idle", std::move(breathe));
    layer.AddState("Talking", Bob("Talking", 0.3f, 0.04f));
    layer.AddTransition("Idle", "Talking").If("Talking");
    layer.AddTransition("Talking", "Idle").IfNot("Talking");
    return c;
  }();
  return controller;
}

void RegisterLookTemplates() {
  for (const char* name : Mibo::DefaultTemplateNames) {
    std::string path = std::string("MiboSprites/") + name;
    if (Resources::HasTemplate(path)) continue;
    Resources::RegisterTemplate(path, [path](GameObject& root) {
      auto* renderer = root.AddComponent<SpriteRenderer>();
      renderer->SetSprite(Sprite::FindOrPlaceholder(path));
      renderer->SetSortingOrder(kLookSortingOrder);
      root.AddComponent<Animator>(LookController());
    });
  }
}

void RegisterCostumeTemplates() {
  std::vector<std::shared_ptr<const CostumeData>> rows;
  try {
    rows = SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
  } catch (const std::exception& error) {
    Log::Error("HeroClips: no costume rows, the hero wears none: {}", error.what());
  }
  for (const auto& row : rows) {
    // For a folder named Cat, headgear gets Costumes/Cat/Cat_hed and a body gets
    // Costumes/Cat/jk_Overall. Player builds the same two paths when dressing the hero, so both
    // places must agree.
    const std::string path = row->isHeadgear ? Format("Costumes/{0}/{0}_hed", row->folderName)
                                             : Format("Costumes/{0}/jk_Overall", row->folderName);
    if (Resources::HasTemplate(path)) continue;
    const int order = kLookSortingOrder + (row->isHeadgear ? 2 : 1);
    const bool isHeadgear = row->isHeadgear;
    Resources::RegisterTemplate(path, [path, order, isHeadgear](GameObject& root) {
      auto* renderer = root.AddComponent<SpriteRenderer>();
      renderer->SetSprite(Sprite::FindOrPlaceholder(path));
      renderer->SetSortingOrder(order);
      if (isHeadgear) return;
      // The headgear hangs on this pivot, which is part of the body, so destroying the body takes
      // the headgear along.
      auto* pivot = GameObject::Create("HeadgearPivot", &root.transform());
      root.AddComponent<Costume>()->headgearPivot = &pivot->transform();
    });
  }
}

GameObject* EffectTemplate(const std::string& spritePath, float seconds) {
  // Everything up to the last slash is dropped, so Fx/Fire/ring becomes HeroEffects/ring; with no
  // slash, npos + 1 wraps to 0 and the whole name is kept. The first call for a name fixes its
  // sprite and length.
  std::string path = "HeroEffects/" + spritePath.substr(spritePath.find_last_of('/') + 1);
  if (!Resources::HasTemplate(path))
    Resources::RegisterTemplate(path, [spritePath, seconds](GameObject& root) {
      auto* renderer = root.AddComponent<SpriteRenderer>();
      renderer->SetSprite(Sprite::FindOrPlaceholder(spritePath));
      renderer->SetSortingOrder(EffectFrontOrder);
      auto controller = std::make_shared<AnimatorController>("HeroEffect");
      AnimationClip clip("Play", seconds);
      clip.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 0.6f, seconds, 1.3f));
      clip.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, seconds, 0));
      clip.Event(1, "OnEnd");
      controller->AddLayer("Base Layer").AddState("Play", std::move(clip));
      auto* animator = root.AddComponent<Animator>(controller);
      GameObject* self = &root;
      animator->AddEventHandler("OnEnd", [self](const AnimationEvent&) { Destroy(self); });
    });
  return Resources::LoadTemplate(path);
}

// Unlike EffectTemplate this makes a live object at once, placed relative to the parent. It is
// switched off before it is returned, and the caller shows and hides it with SetActive.
GameObject* HeldEffect(Transform& parent, const std::string& spritePath, Vector3 position, int sortingOrder) {
  auto* object = GameObject::Create(spritePath.substr(spritePath.find_last_of('/') + 1), &parent);
  object->transform().SetLocalPosition(position);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Sprite::FindOrPlaceholder(spritePath));
  renderer->SetSortingOrder(sortingOrder);
  object->SetActive(false);
  return object;
}

}  // namespace qv::HeroClips
