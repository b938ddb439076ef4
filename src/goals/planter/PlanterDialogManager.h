#pragma once
// The planter dialog: the plant of the current level (one of five pictures, growing with its "Level"), the level,
// the diary of the levels reached (a dated line per level that has one, scrolled sideways to the newest), the
// points owned, the next level's price and the bonus, and the button that buys the next level once its waiting
// time is over on a clock checked against network time.
//
// The button is on only while the planter is ready and the price is within the points. A purchase turns it off at
// once, saves the level with its price, and plays the plant's "LevelUp"; the clip's middle shows the new picture
// and its end writes the new diary line and checks the clock again.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/save/GameData.h"
#include "core/time/TimeValidationResult.h"
#include "goals/planter/PlanterRules.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollRect.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class TimeValidateCoroutine;

class PlanterDialogManager : public DialogManagerParent {
 public:
  static constexpr int IntervalTextFormatId = 44001;
  static constexpr int BonusTextFormatId = 44002;
  // The plant clip's events.
  static constexpr const char* UpdatePlanterEvent = "OnUpdatePlanter";
  static constexpr const char* EndUpdatePlanterEvent = "OnEndUpdatePlanter";

  // What the dialog asks of the main scene it opens over, filled when the main scene is built (for this launch's
  // engine). Empty: a plain write of the record, and the persistent clock check (no check: a trusted clock).
  struct Links {
    std::function<void()> saveData;  // GameManager.SaveData(false)
    std::function<std::shared_ptr<TimeValidateCoroutine>(std::function<void(TimeValidationResult)>)> timeValidation;
  };
  static Links& links();

  // Queues the dialog; right after the unlock the planter's explanation comes first.
  static void ShowDialog();

  template <class T>
  using Pair = std::array<platform::Ref<T>, 2>;
  // A diary entry under a layout's content, with its children "Record" and "Date".
  std::function<platform::GameObject*(platform::RectTransform& content, int layout)> diaryNodeTemplate;
  Pair<platform::Text> levelTextArray;
  // Element p − 1 is plant p; a missing element is skipped.
  std::vector<platform::Ref<platform::GameObject>> planterObjectArrayLandscape, planterObjectArrayPortrait;
  std::vector<platform::Ref<platform::Animator>> planterAnimatorArray;
  Pair<platform::Button> levelUpButtonArray;
  Pair<platform::GameObject> lockObjectArray;
  Pair<platform::Text> lockTextArray;
  Pair<platform::ScrollRect> scrollRectArray;
  Pair<platform::RectTransform> contentArray;
  Pair<platform::Text> costTextArray, reincarnationPointTextArray, bonusTextArray;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;

  // The level-up buttons.
  void LevelUp();
  // The plant clip: the change of picture and the end.
  void OnUpdatePlanter();
  void OnEndUpdatePlanter();

  void UpdateButton();
  void UpdateUI(const GameData& gameData);
  void UpdatePlanter(const PlanterDiaryData& row);
  void UpdateAnimator(const PlanterDiaryData& row);
  void UpdateAnimator();
  void InstantiateDiaryNode(const PlanterDiaryData& row, std::int64_t time);

  // What the last clock check allowed (for tests and the autoplay).
  PlanterRules::State state() const { return readiness_.state; }
  bool IsCountingDown() const { return static_cast<bool>(timerHandle); }
  int DiaryCount() const { return diaryCount_; }

 protected:
  void OnClosed() override;

 private:
  void OnTimeValidated(TimeValidationResult result);
  void SetButtons(bool interactable);
  void ShowLock(bool locked);
  void SetWaitingTexts(const std::string& text);
  void ScrollToNewest();
  PlanterRules::DiaryRows Rows() const;

  platform::RoutineHandle timerHandle;
  platform::RoutineHandle resumeHandle_;
  platform::RoutineHandle scrollHandle_;
  std::string intervalTextFormat = "{0}";
  std::string bonusTextFormat = "{0}";
  std::shared_ptr<TimeValidateCoroutine> timeValidateCoroutine;
  bool isPause = false;
  bool isLevelingUp_ = false;
  int diaryCount_ = 0;
  PlanterRules::Readiness readiness_;
};

// The explanation shown once, before the planter's first opening.
class PlanterDescriptionDialog : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildPlanterDialog(platform::Scene scene);
void BuildPlanterDescriptionDialog(platform::Scene scene);

}  // namespace qv
