/*
 * Wraps a texture in a sprite by handing Sprite::Create a rectangle of the texture's full width
 * and height.
 */
#include "presentation/widgets/Texture2DExtensions.h"

namespace qv {

platform::SpritePtr Texture2DExtensions::ToSprite(const std::shared_ptr<platform::Texture>& texture) {
  if (!texture) return nullptr;
  platform::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return platform::Sprite::Create(texture, whole, {0, 0}, 100);
}

}  // namespace qv
