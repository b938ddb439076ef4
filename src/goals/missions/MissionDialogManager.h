#pragma once
// The missions dialog: one row per active mission in the order they were drawn, and a waiting row counting down to
// the next mission while a slot is free. Taking a reward plays the row's hide and frees its place; the waiting
// row appears when the slots were full. The rows are rebuilt when the countdown ends and when the app resumes.
// Hiding the dialog clears the mission badge.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class MissionNode;

class MissionDialogManager : public DialogManagerParent {
 public:
  // Makes a mission row or a waiting row under a layout's content (set by the scene); the row is placed by the
  // dialog.
  using NodeTemplate = std::function<platform::GameObject*(int layout, platform::RectTransform& content)>;
  NodeTemplate missionNodeTemplate;
  NodeTemplate waitingNodeTemplate;
  std::array<platform::Ref<platform::RectTransform>, 2> contentArray;  // [0] landscape, [1] portrait
  std::array<platform::Ref<platform::Text>, 2> remainingTimerTextArray;

  // Queues the dialog; its turn loads the scene "MissionDialog".
  static void ShowDialog();

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void Hide() override;
  void OnDestroy() override;

  void CreateScroll();
  void InstantiateNode(const MissionData& data, int count, const BonusData& bonusData);
  void InstantiateWaitingNode(bool isNewAdd);

  // The close button's handler: its click, then the dialog protocol's close.
  void OnCloseButton();

  // The rows of a layout, top to bottom (for the screen and its tests).
  const std::vector<platform::Ref<platform::GameObject>>& Rows(int layout) const { return rows_[layout]; }

 protected:
  void OnClosed() override;

 private:
  void Place(int layout);
  void RemoveRow(int layout, platform::GameObject* row);

  platform::RoutineHandle countdownTimer;
  bool isPause = false;
  std::array<std::vector<platform::Ref<platform::GameObject>>, 2> rows_;
};

}  // namespace qv
