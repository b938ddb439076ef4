#pragma once
// The achievement dialog: one row per category, each showing its first rank not yet taken (or its last rank
// once all are taken) with the claim button. A claim rebuilds the rows and marks the row it came from.

#include <array>
#include <functional>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class AchievementNode;

class AchievementDialogManager : public DialogManagerParent {
 public:
  // Builds one row under a content (layout: landscape 0, portrait 1); set by the scene.
  std::function<AchievementNode*(platform::RectTransform& content, int layout)> achievementNodeTemplate;
  std::array<platform::Ref<platform::RectTransform>, 2> contentArray;  // [0] landscape, [1] portrait
  int completedIndex = -1;

  // Queues the dialog; when its turn comes the statistics are flushed and the scene loads.
  static void ShowDialog();

  void Start() override;
  void CreateScroll();
  void InstantiateNode(int index, int rank, int maxRank, const AchievementData& data, const BonusData& bonusData,
                       bool isReceived, const InfiniteFloat& count);
  // The base's hide, then the driver's badge goes out.
  void Hide() override;
  void OnCloseButton();

  // The rows' height and gap in the content, by layout.
  static constexpr std::array<float, 2> RowHeight{146, 150};
  static constexpr float RowGap = 10;

 protected:
  void OnClosed() override;
};

void BuildAchievementDialog(platform::Scene scene);

}  // namespace qv
