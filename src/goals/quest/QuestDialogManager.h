#pragma once
// The quest list: the quests the player may see (QuestRules::BuildList), each opening its detail with the
// quest's explanation, its costume and the start button. A cleared quest starts at once; an uncleared one asks
// the clock check first and then waits out the 12 hours since the last start of an uncleared quest, counting
// down on the lock text. Starting keeps the list's scroll position for its next opening and loads the quest
// scene; closing forgets it. Before any quest is cleared the description objects stand in for the list, with a
// button that shows it.
//
// Every array holds the landscape element at index 0 and the portrait one at index 1.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/masterdata/GoalRows.h"
#include "core/time/SceneTimerExtensions.h"
#include "goals/quest/QuestRules.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollRect.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class TimeValidateCoroutine;
enum class TimeValidationResult : int;

class QuestDialogManager : public DialogManagerParent {
 public:
  static constexpr int IntervalTextFormatId = 49001;   // the detail's lock: {0} the time left or "-"
  static constexpr int StageLockTextFormatId = 49002;  // a row's lock: {0} the stage it needs
  static inline const std::string QuestDialogCallbackTag = "QuestDialogCallback";
  static inline const std::string QuestDialogScrollTag = "QuestDialogScroll";
  static constexpr float FadeSeconds = 0.5f;

  // Makes a row (with its QuestNode) or a spacer under a layout's content; the dialog places it.
  using NodeTemplate = std::function<platform::GameObject*(int layout, platform::RectTransform& content)>;
  NodeTemplate nodeTemplate;
  NodeTemplate spacerTemplate;
  // The costume's icon for the detail, made under the pivot.
  std::function<platform::GameObject*(const CostumeData& costume, platform::RectTransform& pivot)> costumeIconTemplate;
  // The clock check (the time validator by default; tests script it).
  using TimeValidation =
      std::function<std::shared_ptr<TimeValidateCoroutine>(std::function<void(TimeValidationResult)> callback)>;
  TimeValidation timeValidation;

  std::array<platform::Ref<platform::RectTransform>, 2> contentArray;
  std::array<platform::Ref<platform::ScrollRect>, 2> scrollRectArray;
  std::array<platform::Ref<platform::GameObject>, 2> listObjectArray;  // the list as a whole, hidden for the detail
  std::array<platform::Ref<platform::GameObject>, 2> detailObjectArray;
  std::array<platform::Ref<platform::GameObject>, 2> descriptionObjectArray;
  std::array<platform::Ref<platform::Text>, 2> explanationTextArray;
  std::array<platform::Ref<platform::Button>, 2> questButtonArray;
  std::array<platform::Ref<platform::GameObject>, 2> lockObjectArray;
  std::array<platform::Ref<platform::Text>, 2> lockTextArray;
  std::array<platform::Ref<platform::RectTransform>, 2> costumeIconPivotArray;
  std::array<platform::Ref<platform::GameObject>, 2> gotObjectArray;
  std::string intervalTextFormat = "{0}";
  std::string stageLockTextFormat = "{0}";
  bool isPause = false;

  // Queues the list (its turn stores the close action and loads "QuestDialog").
  static void ShowDialog();
  // Loads the list at once, outside the queue; closing it runs `callback` instead of moving the queue on.
  static void ShowDialogFromAlbum(std::function<void()> callback);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void CreateList();
  // A row's button: the detail of that quest.
  void OpenDetail(std::shared_ptr<const QuestData> row);
  // Back from the detail to the list (the detail's back button, and a pause).
  void CloseDetail();
  // The description objects' button: the list in their place.
  void ShowList();
  // The detail's start button.
  void OnStartButton();
  // The close button.
  void OnCloseButton();

  // What the screen and its tests read.
  const std::vector<QuestRules::ListEntry>& Entries() const { return entries_; }
  const std::vector<platform::Ref<platform::GameObject>>& Rows(int layout) const { return rows_[layout]; }
  std::shared_ptr<const QuestData> DetailRow() const { return detailRow_; }
  bool IsCountingDown() const { return countdown_.IsRunning(); }
  bool IsValidating() const { return static_cast<bool>(validating_); }
  bool IsStarting() const { return isStarting_; }

 protected:
  void OnClosed() override;

 private:
  void Place(int layout);
  void StopChecks();
  void OnValidated(TimeValidationResult result);
  void SetChallengeable(bool on);
  void ShowLockText(const std::string& shown);
  std::string IntervalText(const std::string& shown) const;

  std::vector<QuestRules::ListEntry> entries_;
  std::array<std::vector<platform::Ref<platform::GameObject>>, 2> rows_;
  std::array<platform::Ref<platform::GameObject>, 2> costumeIcons_;
  std::shared_ptr<const QuestData> detailRow_;
  std::shared_ptr<TimeValidateCoroutine> validating_;
  SceneTimerExtensions::Handle countdown_;
  bool isStarting_ = false;
  bool closed_ = false;
  bool listShown_ = false;  // the list asked for from the description objects
};

void BuildQuestDialog(platform::Scene scene);

}  // namespace qv
