#pragma once
// The area bar: ten stage icons per area (stages 1-10, 11-20, ...) with a marker on the current stage's icon; the
// icons before it show as cleared. Both layouts (landscape, portrait) move together.

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"

namespace qv {

class AreaProgress final : public platform::Component {
 public:
  static constexpr int StagesPerArea = 10;

  // Set by the scene.
  platform::Color clearedColor{1, 0.85f, 0.24f};
  platform::Color nonClearedColor{0.46f, 0.45f, 0.66f};
  float duration = 0.5f;
  // Per layout: the parent of the ten icons (in stage order) and the marker; the marker and the icons are placed
  // with the same anchors, so the marker goes to an icon's anchored position.
  std::array<platform::Ref<platform::Transform>, 2> stageIconsArray;
  std::array<platform::Ref<platform::RectTransform>, 2> progressIcon;

  void Awake() override;
  // Places the markers for a stage at once.
  void Initialize(int stage);
  // Moves the markers to a new stage; a new area fades every icon back.
  void ChangeStage(int stage);

  int PrevStage() const { return prevStage; }
  // The position (0 to 9) of a stage within its area.
  static int PositionOf(int stage);
  const std::vector<platform::Ref<platform::Image>>& Images(int layout) const {
    return imagesList[static_cast<std::size_t>(layout)];
  }

 private:
  platform::Vector2 IconPosition(std::size_t layout, int position) const;
  void CollectImages();

  int prevStage = 0;
  std::array<std::vector<platform::Ref<platform::Image>>, 2> imagesList;
  platform::RoutineHandle moveRoutine;
};

}  // namespace qv
