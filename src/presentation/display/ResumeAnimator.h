#pragma once
// Keeps an animator's state across a deactivation: the state and normalised time of each layer and the values of
// the parameters listed in `parameter`, so that a figure switched off and on again carries on where it was.
// Placed beside the animator (after it, so the animator's own start-over on enable comes first).

#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/AnimatorParameter.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

class ResumeAnimator final : public platform::Component {
 public:
  struct LayerInfo {
    int nameHash = 0;  // full path hash of the state playing
    float time = 0;    // its normalised time
  };
  struct SavedValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  // Set in the scene; may be empty.
  std::shared_ptr<const AnimatorParameter> parameter;

  void Awake() override;
  void OnEnable() override;

  void Save();
  void Restore();
  // Save() on every keeper on `target` and its active children.
  static void RestoreAnimator(const platform::GameObject& target);

  const std::vector<LayerInfo>& Layers() const { return layerInfo; }

 private:
  platform::Ref<platform::Animator> anim;
  std::vector<LayerInfo> layerInfo;
  std::vector<std::optional<SavedValue>> parameters;
  bool parametersCreated = false;
};

}  // namespace qv
