/*
 * Splits the renderers found in Awake into two lists, each entry paired with the colour it had
 * then. LateUpdate multiplies from those stored colours and not from the current ones, so repeated
 * tints do not build up.
 */
#include "presentation/widgets/AllChildrensSpriteRendererColorChanger.h"

#include "core/extensions/TransformExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::SkinnedSpriteMesh;
using platform::SpriteRenderer;

void AllChildrensSpriteRendererColorChanger::Awake() {
  TransformExtensions::AllChildrens(transform(), [this](platform::Transform& node) {
    for (auto* renderer : node.gameObject().GetComponents<SpriteRenderer>()) {
      // A mesh goes only into its own list, so no renderer is tinted twice.
      if (auto* mesh = dynamic_cast<SkinnedSpriteMesh*>(renderer))
        spriteMeshRendererToDefaultColorDictionary.emplace_back(mesh, mesh->color());
      else
        spriteRendererToDefaultColorDictionary.emplace_back(renderer, renderer->color());
    }
  });
}

void AllChildrensSpriteRendererColorChanger::LateUpdate() {
  // `read_` forces the first pass even if `color` equals the initial `lastColor_`.
  if (read_ && color == lastColor_) return;
  read_ = true;
  lastColor_ = color;
  for (auto& [renderer, defaultColor] : spriteRendererToDefaultColorDictionary)
    if (renderer) renderer->SetColor(defaultColor * color);
  for (auto& [mesh, defaultColor] : spriteMeshRendererToDefaultColorDictionary)
    if (mesh) mesh->SetColor(defaultColor * color);
}

}  // namespace qv
