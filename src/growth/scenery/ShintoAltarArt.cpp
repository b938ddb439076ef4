/*
 * Supplies the altar's template and grade table. RegisterTemplates ties ModelPath to Build, and
 * GradeSteps names the same path, so the template has to be registered before the manager
 * instantiates that step. Each built model gets a renderer and an animator, and all the animators
 * share one controller, driven by the manager's open and close triggers.
 */
#include "growth/scenery/ShintoAltarArt.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/io/Resources.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace qv::ShintoAltarArt {

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;

// Behind the hero (20) and his held effects (19), in front of the companions' shadows.
constexpr int kSortingOrder = 17;
constexpr float kGlowSeconds = 1.6f;

std::shared_ptr<const AnimatorController> Controller() {
  // Built on the first call and then handed to every clone; the clips hold no state of a single
  // altar.
  static const auto shared = [] {
    auto c = std::make_shared<AnimatorController>("ShintoAltar");
    c->AddTrigger(ShintoAltarManager::OpenTrigger).AddTrigger(ShintoAltarManager::CloseTrigger);
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip closed("Closed", 1, true);
    closed.Sprite(0, ClosedSprite);
    AnimationClip open("Open", OpenSeconds);
    // The stretch and the lift peak together at 0.12 s (0.3 of 0.4 s), at 1.12 and 0.08, then
    // settle at the rest values so that "Opened" takes over smoothly.
    open.Sprite(0, OpenSprite)
        .Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {OpenSeconds * 0.3f, 1.12f}, {OpenSeconds, 1}}))
        .Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0}, {OpenSeconds * 0.3f, 0.08f}, {OpenSeconds, 0}}));
    AnimationClip opened("Opened", kGlowSeconds, true);
    // Only blue dips, to 0.8 at 0.8 s, and it ends where it began, so the loop has no seam.
    opened.Sprite(0, OpenSprite)
        .Track(AnimatedProperty::ColorB, AnimationCurve({{0, 1}, {kGlowSeconds * 0.5f, 0.8f}, {kGlowSeconds, 1}}));
    AnimationClip close("Close", CloseSeconds);
    close.Sprite(0, ClosedSprite)
        .Track(AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {CloseSeconds * 0.4f, 1.06f}, {CloseSeconds, 1}}));
    layer.AddState("Closed", closed);
    layer.AddState("Open", open);
    layer.AddState("Opened", opened);
    layer.AddState("Close", close);
    // Starting from any state lets a close cut into an unfinished opening, and the reverse.
    layer.AddAnyStateTransition("Open").If(ShintoAltarManager::OpenTrigger);
    layer.AddAnyStateTransition("Close").If(ShintoAltarManager::CloseTrigger);
    layer.AddTransition("Open", "Opened").ExitTime(1);
    layer.AddTransition("Close", "Closed").ExitTime(1);
    return c;
  }();
  return shared;
}

// The clone's root stands where the altar stands; the model under it carries the sprite and the animator.
void Build(GameObject& root) {
  auto* model = GameObject::Create("Model", &root.transform());
  auto* renderer = model->AddComponent<platform::SpriteRenderer>();
  // The closed sprite is set at once, so the renderer has a picture before any clip supplies one.
  renderer->SetSprite(platform::Sprite::FindOrPlaceholder(ClosedSprite));
  renderer->SetSortingOrder(kSortingOrder);
  model->AddComponent<platform::Animator>(Controller());
}

}  // namespace

void RegisterTemplates() {
  // The check makes repeated calls harmless.
  if (!platform::Resources::HasTemplate(ModelPath)) platform::Resources::RegisterTemplate(ModelPath, Build);
}

std::vector<ShintoAltarGradeUpData> GradeSteps() { return {{1, ModelPath}}; }

}  // namespace qv::ShintoAltarArt
