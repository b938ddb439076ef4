#pragma once
// Swaps a screen's pictures that carry words for the language in force, once, when the screen is created.
// The picture an image is authored with is the Japanese one; the sprites list English first, then traditional
// Chinese.

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"

namespace qv {

struct ImageLocalizeData {
  platform::Ref<platform::Image> image;
  std::vector<platform::SpritePtr> localizeSpriteArray;
};

class ImageLocalizer : public platform::Component {
 public:
  std::vector<ImageLocalizeData> localizeDataArray;

  void Awake() override;
};

}  // namespace qv
