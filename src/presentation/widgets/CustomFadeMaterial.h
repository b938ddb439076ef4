#pragma once
// Cross-fades the material of an image or a sprite renderer (the renderer wins when both are on the
// object) from its sprite to another one. The material's shader draws "_MainTex" blended towards
// "_SubTex" by "_TexLerp" (0 the main texture, 1 the sub texture); the fade runs on the smoothed frame
// time. Disabling the object mid-fade completes the change at once, with its callback.

#include <functional>
#include <memory>

#include "platform/render/Render.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class CustomFadeMaterial : public platform::Component {
 public:
  using Action = std::function<void()>;

  void Awake() override;
  void OnDisable() override;

  void Change(const platform::SpritePtr& sprite, float duration);
  // A new Change while one fades starts from the blend reached; the first one's callback never runs.
  void Change(const platform::SpritePtr& sprite, float duration, Action callback);
  // Switches at once, ending a fade under way without its end step or callback.
  void ChangeImmidiate(const platform::SpritePtr& sprite);

  const std::shared_ptr<platform::Material>& Material() const { return material; }

 private:
  void EndStep(const platform::SpritePtr& sprite, const Action& callback);
  void SwitchAtOnce(const platform::SpritePtr& sprite);

  int material_TexLerp = 0;
  std::shared_ptr<platform::Material> material;
  platform::RoutineHandle routine;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  Action changeCallback;
};

}  // namespace qv
