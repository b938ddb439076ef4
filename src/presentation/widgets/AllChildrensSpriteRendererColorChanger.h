#pragma once
// Tints every sprite and bone-animated mesh below an object by one colour: each keeps its own colour
// (recorded when the component is created) times `color`. Checked once per frame after the updates, and
// applied only when `color` changed.

#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Render.h"
#include "platform/render/SkinnedSpriteMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class AllChildrensSpriteRendererColorChanger : public platform::Component {
 public:
  platform::Color color = platform::Color::White();

  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<std::pair<platform::Ref<platform::SpriteRenderer>, platform::Color>>
      spriteRendererToDefaultColorDictionary;
  std::vector<std::pair<platform::Ref<platform::SkinnedSpriteMesh>, platform::Color>>
      spriteMeshRendererToDefaultColorDictionary;
  platform::Color lastColor_;
  bool read_ = false;
};

}  // namespace qv
