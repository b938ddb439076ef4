#pragma once
// The label that tells at which stage the next story scene comes (one per layout). Hidden while there is none.

#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

class NextStory final : public SceneSingleton<NextStory> {
 public:
  // UI text of the label: {0} the stage.
  static constexpr int NextStoryFormatId = 126004;
  // Stages beyond this have no story scene to announce.
  static constexpr int LastStoryStage = 1000;

  // Set in the scene.
  std::vector<platform::Ref<platform::Text>> textArray;
  std::vector<platform::Ref<platform::GameObject>> panelArray;

  void Awake() override;
  // The stage of the next unseen story scene; 0 when there is none.
  void UpdateUI(int stage);
};

}  // namespace qv
