#pragma once
// Pictures for the iOS build, kept so screens can carry them; this build never swaps them.

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"

namespace qv {

struct IOSImageChangeData {
  platform::SpritePtr sprite;
  std::vector<platform::Ref<platform::Image>> imageArray;

  void Change() const {
    for (const auto& image : imageArray)
      if (image) image->SetSprite(sprite);
  }
};

class IOSImageChanger : public platform::Component {
 public:
  std::vector<IOSImageChangeData> dataArray;
};

}  // namespace qv
