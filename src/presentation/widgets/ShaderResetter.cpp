/*
 * Awake runs Reset unless it was already called, then removes the component. Reset finds each
 * target's shader by name and gives it to the listed renderers and images, creating a material
 * where there is none.
 */
#include "presentation/widgets/ShaderResetter.h"

#include <memory>

#include "platform/io/Log.h"

namespace qv {

void ShaderResetter::Awake() {
  if (!reseted) Reset();
  platform::Destroy(this);
}

void ShaderResetter::Reset() {
  for (auto& target : resetTargets) {
    auto shader = platform::Shader::Find(target.shaderName);
    if (!shader) {
      platform::Log::Warning("{} not exists shader.", target.shaderName);
      continue;
    }
    for (auto& renderer : target.renderers) {
      if (!renderer) continue;
      // The shared material is changed in place, so other renderers that use it change too.
      if (renderer->sharedMaterial())
        renderer->sharedMaterial()->SetShader(shader);
      else
        renderer->SetSharedMaterial(std::make_shared<platform::Material>(shader));
    }
    for (auto& image : target.images) {
      if (!image) continue;
      if (image->material())
        image->material()->SetShader(shader);
      else
        image->SetMaterial(std::make_shared<platform::Material>(shader));
    }
  }
  // Set even if a shader was not found, so Awake does not try again.
  reseted = true;
}

}  // namespace qv
