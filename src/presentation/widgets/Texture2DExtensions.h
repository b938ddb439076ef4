#pragma once
// Sprites from whole textures.

#include <memory>

#include "platform/render/Sprite.h"

namespace qv {

struct Texture2DExtensions {
  // A sprite of the whole texture, pivot at the bottom-left corner, 100 pixels per unit; null for none.
  static platform::SpritePtr ToSprite(const std::shared_ptr<platform::Texture>& texture);
};

}  // namespace qv
