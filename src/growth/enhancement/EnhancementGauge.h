#pragma once
// One countdown gauge of a boost: its icon and the bar that empties as the boost runs out. The template
// "UI/EnhancementGauge" builds it (a copy is built again by the template, so its parts are its own).

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"

namespace qv {

class EnhancementGauge final : public platform::Component {
 public:
  static constexpr const char* TemplatePath = "UI/EnhancementGauge";
  // The gauge's size in canvas units.
  static constexpr float Width = 150;
  static constexpr float Height = 34;

  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Image> gaugeImage;

  // Sets the icon and returns this gauge.
  EnhancementGauge* Initialize(platform::SpritePtr icon);
  // The bar's fill: 1 full, 0 empty.
  void UpdateGauge(float percentage);

  // Registers the template (once).
  static void RegisterTemplate();
};

}  // namespace qv
