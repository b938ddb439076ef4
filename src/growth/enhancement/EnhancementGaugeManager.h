#pragma once
// The boost gauges over one actor (the hero, a companion, the stage enemy or a sub-enemy). Each boost its target
// shows gets a gauge pair, one in each layout's area behind the UI, made on its first update and destroyed at
// its end; after every frame's updates the pairs are stacked downwards under the actor in the order they began,
// so when one ends the lower ones move up.

#include <array>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "growth/enhancement/EnhancementCategory.h"
#include "growth/enhancement/EnhancementGauge.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class EnhancementGaugeManager final : public platform::Component {
 public:
  using GaugePair = std::array<platform::Ref<EnhancementGauge>, 2>;  // landscape, portrait
  // The vertical step between stacked gauges in world units, by layout (landscape, portrait).
  static constexpr std::array<float, 2> diffArray{-1.1f, -0.6f};

  // Set by the scene before the first frame.
  EnhancementTarget enhancementTarget = EnhancementTarget::Player;
  std::array<platform::SpritePtr, EnhancementCategoryExtensions::LastCategory> iconSpriteArray;  // category − 1
  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Camera> uiCamera;
  // The world point of the actor the gauges hang from, relative to its position.
  platform::Vector3 gaugePivot{0, 0, 0};

  static constexpr const char* IconFolder = "UI/EnhancementIcons/";

  // Adds a gauge manager for `target` to an actor, with the boosts' icons and the cameras that place its gauges.
  static EnhancementGaugeManager* Attach(platform::GameObject& actor, EnhancementTarget target,
                                         platform::Camera* mainCamera, platform::Camera* uiCamera,
                                         platform::Vector3 gaugePivot);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void UpdateGauge(EnhancementCategory category, float percentage);
  void EndEnhancement(EnhancementCategory category);

  // The gauge pairs shown, in stacking order (for the tests).
  const OrderedMap<int, GaugePair>& Gauges() const { return dictionary; }

 private:
  bool Shows(EnhancementCategory category) const;
  static void DestroyPair(GaugePair& pair);

  OrderedMap<int, GaugePair> dictionary;
};

}  // namespace qv
