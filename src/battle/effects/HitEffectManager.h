#pragma once
// The particle effects of hits, deaths and the boss's attack: one pool per template name under one parent, each
// effect played once where it is asked for and taken back when its particles have run out. In low-power mode
// (the setting "LowPower", read once when the manager wakes) no effect is shown at all.

#include <map>
#include <memory>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "core/extensions/SimpleObjectPool.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/ParticleEventReceiver.h"

namespace qv {

class HitEffectManager final : public SceneSingleton<HitEffectManager> {
 public:
  platform::Ref<platform::Transform> effectParentTransform;

  HitEffectManager() = default;
  HitEffectManager(const HitEffectManager&) = delete;  // a copy starts with no pools

  void Awake() override;

  // A copy of the template (an effect with a ParticleEventReceiver) played once at the position; nothing in
  // low-power mode or for no template. A template that cannot report its end is refused with a warning.
  void CreateEffect(const platform::GameObject* effectTemplate, platform::Vector3 position);

  bool IsLowPower() const { return isLowPower; }
  // The scene (or a test) may decide it instead of the stored setting.
  void SetLowPower(bool lowPower) { isLowPower = lowPower; }

 private:
  std::map<std::string, std::unique_ptr<SimpleObjectPool<ParticleEventReceiver>>, std::less<>> effectPoolDictionary;
  bool isLowPower = false;
};

}  // namespace qv
