#pragma once
// One mission's row in the missions dialog: its name, its count against the norm with a gauge, its reward and
// the button that takes the reward (locked until the norm is reached). Taking it plays the row's "Hide", whose
// end calls OnCompleted; a row that comes back on screen while hiding plays "Hide" again.

#include <functional>
#include <memory>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/GaugeX.h"

namespace qv {

class MissionNode : public platform::Component {
 public:
  using Action = std::function<void()>;
  static constexpr int TextFormatId = 23001;  // the count text: {0} count, {1} norm

  platform::Ref<platform::Text> statusText;
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> lockObject;
  platform::Ref<platform::Text> bonusText;
  platform::Ref<GaugeX> gauge;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> completedObject;
  bool isHiding = false;

  void Initialize(const MissionData& data, int count, const BonusData& bonusData, Action callback);
  // Shows the row as taken and hides it; `callback` runs at the end of the hide.
  void Complete(Action callback);
  void OnCompleted();
  void Start() override;
  void OnEnable() override;

  // The mission the row shows (0 before Initialize).
  int MissionId() const { return missionId; }

 private:
  int missionId = 0;
  Action callback = [] {};
};

}  // namespace qv
