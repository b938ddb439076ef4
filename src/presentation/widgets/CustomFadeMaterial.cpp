/*
 * Fades by putting the new texture in the sub slot and raising the blend to 1, after which EndStep
 * makes it the main texture and resets the blend. `changeCallback` holds the pending end step
 * during a fade and an empty action otherwise, so a normal finish and OnDisable complete the
 * change the same way.
 */
#include "presentation/widgets/CustomFadeMaterial.h"

#include "core/extensions/ActionExtensions.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

namespace qv {

using platform::SpritePtr;

void CustomFadeMaterial::Awake() {
  material_TexLerp = platform::Material::PropertyToID("_TexLerp");
  changeCallback = ActionExtensions::EmptyAction;
  if (auto* image = GetComponent<platform::Image>()) {
    // An image without a material gets a new one with the blending shader.
    if (!image->material())
      image->SetMaterial(std::make_shared<platform::Material>(platform::Shader::Find("Custom/TexLerp")));
    material = image->material();
  }
  if (auto* renderer = GetComponent<platform::SpriteRenderer>()) {
    spriteRenderer = renderer;
    material = renderer->material();
  }
}

void CustomFadeMaterial::Change(const SpritePtr& sprite, float duration) {
  Change(sprite, duration, ActionExtensions::EmptyAction);
}

void CustomFadeMaterial::Change(const SpritePtr& sprite, float duration, Action callback) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  if (!callback) callback = ActionExtensions::EmptyAction;
  if (!gameObject().activeInHierarchy()) {
    SwitchAtOnce(sprite);
    callback();
    return;
  }
  if (!material) {
    // With nothing to blend, the sprite is set and the callback runs at once.
    EndStep(sprite, callback);
    return;
  }
  material->SetTexture("_SubTex", sprite ? sprite->texture : nullptr);
  // Starting from a blend of 0.4, t = 0.5 gives 0.4 + 0.6 × 0.5 = 0.7.
  float from = material->GetFloat(material_TexLerp);
  changeCallback = [this, sprite, callback] { EndStep(sprite, callback); };
  auto faded = material;
  int id = material_TexLerp;
  routine = SceneTimerExtensions::CallLerpSmooth(
      this, duration, [faded, id, from](float t) { faded->SetFloat(id, from + (1 - from) * t); },
      [this] {
        // Run from a copy, because EndStep reassigns `changeCallback` and would otherwise destroy
        // the function being executed along with its captured sprite and callback.
        auto end = changeCallback;
        end();
      });
}

void CustomFadeMaterial::EndStep(const SpritePtr& sprite, const Action& callback) {
  // Cleared before the callback runs, so a callback that disables the object does not trigger this
  // step again.
  changeCallback = ActionExtensions::EmptyAction;
  if (material) {
    material->SetTexture("_MainTex", sprite ? sprite->texture : nullptr);
    material->SetFloat(material_TexLerp, 0);
  }
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
  callback();
}

void CustomFadeMaterial::SwitchAtOnce(const SpritePtr& sprite) {
  if (material) {
    // With the same texture in both slots, the blend value no longer affects the picture.
    material->SetTexture("_SubTex", sprite ? sprite->texture : nullptr);
    material->SetTexture("_MainTex", sprite ? sprite->texture : nullptr);
  }
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void CustomFadeMaterial::ChangeImmidiate(const SpritePtr& sprite) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  // The stopped fade's end step must not run later (on a disable) and put its sprite back.
  changeCallback = ActionExtensions::EmptyAction;
  SwitchAtOnce(sprite);
}

void CustomFadeMaterial::OnDisable() {
  SceneTimerExtensions::SafeStopRoutine(routine);
  auto end = changeCallback;
  if (end) end();
}

}  // namespace qv
