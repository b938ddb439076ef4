#pragma once
// The iOS picture of an image; this build never uses it.

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace qv {

class ImageSpriteReplacer : public platform::Component {
 public:
  platform::SpritePtr iosSprite;
};

}  // namespace qv
