#pragma once
// Tweens the colour of the image control on the same object, always linearly.

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/SomethingTo.h"

namespace qv {

class ImageColorTo : public SomethingTo {
 public:
  void Awake() override;

  // From the colour now.
  void ChangeColor(platform::Color targetColor, float interval);
  void ChangeColor(platform::Color targetColor, float interval, Action callback);
  // From a given colour, which the image shows at once.
  void ChangeColor(platform::Color fromColor, platform::Color targetColor, float interval);
  void ChangeColor(platform::Color fromColor, platform::Color targetColor, float interval, Action callback);
  // Sets the colour at once; a tween under way is not stopped and overwrites it at its next step.
  void ChangeColor(platform::Color targetColor);

 private:
  platform::Color fromColor, targetColor;
  platform::Ref<platform::Image> image;
};

}  // namespace qv
